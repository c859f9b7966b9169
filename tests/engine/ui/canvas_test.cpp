/*
 * Builds small canvas trees and checks their scaling, drawing order, clipping, fading and
 * visibility, as well as the slider's fill. Sizes and positions are read straight from the rects,
 * while drawing is judged by single pixels of a screenshot. Most expected numbers follow from the
 * fixture's 0.5 pixels per canvas unit.
 */
#include "engine/render/frame.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/flash_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/slider.h"
#include "ui_test.h"

namespace fenwold {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class CanvasTest : public UiTest {
protected:
    static Image& AddSolid(RectTransform& rect, Color color) {
        Image& image = rect.Add<Image>();
        image.type = ImageType::Solid;
        image.color = color;
        return image;
    }

    // Place yields fractions of the screen, so multiplying by its size gives the pixel to read. A
    // new screenshot is taken on each call, which lets a test change a setting and look again.
    Color Drawn(Vec2 point) const {
        const Vec2 pixel = Place(point) * Screen::Size();
        return TakeScreenshot().Pixel(RoundToInt(pixel.x), RoundToInt(pixel.y));
    }
};

TEST_F(CanvasTest, ARootCoversTheScreenAtOnceAndAfterAResize) {
    RectTransform& nested = AddRect(root, {100, 0});
    nested.Add<Canvas>();
    EXPECT_THAT(root.Size(), IsAt(1080, 1920));
    // The root's centre is at pixel (270, 480), and 100 units to the right are 50 pixels.
    EXPECT_THAT(nested.Position(), IsAt(320, 480));

    Screen::SetNativeSize(1080, 960);
    Frames();
    // The width now allows a scale of 1 and the height 0.5. The smaller one is used, so the root
    // grows to 1080 / 0.5 = 2160 units across.
    EXPECT_THAT(root.Size(), IsAt(2160, 1920));
    EXPECT_THAT(nested.Position(), IsAt(590, 480));
    // A nested canvas keeps the size of its rect; only the root is fitted to the screen.
    EXPECT_THAT(nested.Size(), IsAt(200, 200));

    CanvasScaler& scaler = *root.GetComponent<CanvasScaler>();
    scaler.screenMatchMode = ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), 1);
    scaler.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    scaler.matchWidthOrHeight = 0.5f;
    // An even match takes the geometric mean of the two ratios, 1 and 0.5.
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), std::sqrt(0.5f));
}

TEST_F(CanvasTest, DrawsInOrderWithinClipsAndFades) {
    AddSolid(AddRoot(-1), kBlue);
    RectTransform& window = AddRect(root);
    window.Add<RectClip>();
    CanvasGroup& group = window.Add<CanvasGroup>();
    AddSolid(AddRect(window, {}, {600, 600}), kRed);
    EXPECT_EQ(Drawn({90, 90}), kRed);
    // The red image reaches 300 units from the centre, but the window's clip cuts it at 100,
    // leaving the blue canvas behind in view.
    EXPECT_EQ(Drawn({110, 90}), kBlue);

    group.alpha = 0.5f;
    EXPECT_NEAR(Drawn({}).r, 0.5f, 0.02f);
    root.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Drawn({}), kBlue);
}

TEST_F(CanvasTest, AFlashGroupWhitensTheImagesBelowIt) {
    AddRect(root).Add<Image>(Sprite::Load("fruits/04_plum"));
    EXPECT_LT(Drawn({}).g, 0.8f);
    root.Add<FlashGroup>().fillPhase = 1;
    EXPECT_GT(Drawn({}).g, 0.98f);
}

TEST_F(CanvasTest, AGraphicKnowsWhetherItCanBeSeen) {
    RectTransform& window = AddRect(root);
    window.Add<RectClip>();
    Canvas& canvas = window.Add<Canvas>();
    CanvasGroup& group = window.Add<CanvasGroup>();
    // Spans 90 to 290, so only 10 units lie inside the clip, which ends at 100. Moving it to 210
    // in the check below takes it out entirely.
    RectTransform& rect = AddRect(window, {190, 0});
    const Graphic& graphic = rect.Add<Graphic>();
    // Puts the old value back after looking, so each check starts from the visible state and tests
    // one cause alone.
    const auto isVisibleWith = [&](float& setting, float value) {
        const float before = std::exchange(setting, value);
        const bool isVisible = graphic.IsVisible();
        setting = before;
        return isVisible;
    };

    EXPECT_TRUE(graphic.IsVisible());
    EXPECT_FALSE(isVisibleWith(rect.anchoredPosition.x, 210));
    EXPECT_FALSE(isVisibleWith(window.anchoredPosition.y, 2000));
    EXPECT_FALSE(isVisibleWith(window.localScale.x, 0));
    EXPECT_FALSE(isVisibleWith(group.alpha, 0));
    canvas.SetEnabled(false);
    EXPECT_FALSE(graphic.IsVisible());
}

TEST_F(CanvasTest, ASliderStretchesOrFillsItsBar) {
    RectTransform& track = AddRect(root, {}, {400, 40});
    Slider& slider = track.Add<Slider>();
    slider.fill = track.CreateRect().Stretch().Add<Image>();
    slider.SetMaxValue(8);
    EXPECT_FALSE(slider.fill->Enabled());
    slider.SetValue(2);
    // A value of 2 out of 8 is a quarter of the 400 units.
    EXPECT_THAT(slider.fill->GetRectTransform().Size(), IsAt(100, 40));

    slider.fill->type = ImageType::Filled;
    slider.SetValue(4);
    // A filled image shows the value through its fill amount instead of its size.
    EXPECT_EQ(slider.fill->fillAmount, 0.5f);
    slider.SetValue(99);
    EXPECT_EQ(slider.Value(), 8);
}

}  // namespace
}  // namespace fenwold
