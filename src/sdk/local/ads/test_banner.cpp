/*
 * Draws the test banner and watches whether its height still suits the window. Create leaves the
 * strip hidden and unsized, and FitToScreen gives it a height worked out from the screen's density
 * and the canvas scale. Update then waits for each change of window size to settle and raises
 * onOutgrown if the height no longer fits. It does not refit the strip itself, which is left to
 * the listener.
 */
#include "sdk/local/ads/test_banner.h"

#include "engine/core/game_time.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/local/ads/system_ui.h"

namespace fenwold::sdk {
namespace {

using namespace system_ui;

// In density-independent units.
constexpr float kHeight = 50;
constexpr float kPortraitWidth = 360;
// In a window wider than a tablet, the portrait area in the middle counts as the device's screen.
constexpr float kWidestDeviceAspect = 0.76f;
constexpr float kPortraitAspect = 9.0f / 16.0f;
// Long enough that dragging a window's edge asks for one new banner, not for dozens.
constexpr float kSettleSeconds = 0.2f;

constexpr const char* kSlogan = "Balloon Post: letters by air";
constexpr const char* kExpandedSlogan = "It is only a test";

}  // namespace

TestBanner& TestBanner::Create() {
    RectTransform& canvas = CreateCanvas("TestBanner", Depth::Banner);
    canvas.SetActive(false);
    TestBanner& banner = canvas.Add<TestBanner>();

    RectTransform& strip = canvas.CreateRect();
    // The strip spans the full width and is anchored and pivoted at the bottom edge, so a change
    // of height moves only its top.
    strip.anchorMin = {0, 0};
    strip.anchorMax = {1, 0};
    strip.pivot = {0.5f, 0};
    banner._strip = strip;
    banner._background = AddFill(strip, kBackdrop);
    strip.Add<Button>().onClick.Add({&banner, [&banner] { banner.onClicked(); }});

    AddFill(strip.CreateRect("Advert").Stretch(), kBackdrop);
    AddPicture(strip, "test_ads/balloon", {-440, 0}, 110);
    banner._slogan = AddLabel(strip, kSlogan, {-50, 0}, {610, 110}, 42, kFaintText);
    banner._slogan->alignment.x = 0;
    constexpr Vec2 kTagSize{210, 72};
    Image& tag = AddRoundedBox(strip, {390, 0}, kTagSize, kHighlight, 22);
    AddLabel(tag.GetRectTransform(), "Test ad", {}, kTagSize, 42, kBackdrop);
    return banner;
}

float TestBanner::ScreenDensity() {
    const Vec2 screen = Screen::Size();
    const bool isWide = screen.x > screen.y * kWidestDeviceAspect;
    // A 1080 x 1920 screen is not wide, as 1080 is below 1920 * 0.76, and gives 1080 / 360 = 3. A
    // 1920 x 1080 window is wide, so its height stands for a width of 607.5, which gives 1.6875.
    return (isWide ? screen.y * kPortraitAspect : screen.x) / kPortraitWidth;
}

float TestBanner::CanvasScale() const {
    return GetComponent<CanvasScaler>()->ScaleFactor();
}

float TestBanner::FittingHeight() const {
    // Goes from density-independent units to pixels, then to canvas units: at a density of 3 and a
    // canvas scale of 1.5, 50 becomes 150 pixels and then 100.
    return kHeight * ScreenDensity() / CanvasScale();
}

void TestBanner::FitToScreen() {
    _strip->sizeDelta.y = FittingHeight();
}

bool TestBanner::FitsScreen() const {
    // A difference under one canvas unit is ignored, so that rounding does not call for a new
    // banner.
    return std::abs(_strip->sizeDelta.y - FittingHeight()) < 1;
}

Vec2 TestBanner::Size() const {
    return {Screen::Size().x, _strip->sizeDelta.y * CanvasScale()};
}

void TestBanner::SetBackgroundColor(Color color) {
    _background->color = color;
}

void TestBanner::SetExpanded(bool expanded) {
    _slogan->SetText(expanded ? kExpandedSlogan : kSlogan);
}

void TestBanner::Update() {
    // The exchange stores the new size and yields the old one, so every change restarts the wait.
    if (std::exchange(_screenSize, Screen::Size()) != Screen::Size()) {
        _secondsSinceResize = 0;
        _isSettled = false;
    }
    if (_isSettled) return;
    _secondsSinceResize += Time::UnscaledDeltaTime();
    _isSettled = _secondsSinceResize >= kSettleSeconds;
    // Raised at most once for each change of size, because the settled flag ends later updates
    // early.
    if (_isSettled && !FitsScreen()) onOutgrown();
}

}  // namespace fenwold::sdk
