/*
 * Runs one test banner through its life. `Create` starts a chain of refreshes, each of which may
 * load an ad, and a load or a call to `Show` or `Hide` decides whether the banner is active.
 * Clicks expand it for a short time. Calls are recorded, and results go out through the relays of
 * `AdEvents` and `BannerAds`.
 */
#include "sdk/local/ads/local_banner_ads.h"

#include "engine/core/scheduler.h"
#include "sdk/local/ads/ad_supply.h"
#include "sdk/local/ads/test_banner.h"
#include "sdk/local/event_recorder.h"

namespace fenwold::sdk {
namespace {

constexpr EventRecorder kRecorder("mediation");
constexpr const char* kFormat = "Banner";
constexpr float kExpandedSeconds = 2;

}  // namespace

void LocalBannerAds::Create(const std::string& adUnitId, BannerPosition) {
    kRecorder.Record("create", kFormat, {{"ad_unit", adUnitId}});
    // A further call is recorded but changes nothing, so there is only one banner and one chain of
    // refreshes.
    if (_banner) return;
    _info.adUnitId = adUnitId;
    _info.networkName = kTestNetworkName;
    _banner = TestBanner::Create();
    // Both handlers are posted, so the banner is changed after its own callback has returned.
    _banner->onClicked = {this, [this] { Scheduler::Post({this, &LocalBannerAds::Expand}); }};
    _banner->onOutgrown = {this, [this] { Scheduler::Post({this, &LocalBannerAds::Load}); }};
    // The first load comes after 0.4 seconds, and the next refreshes follow 60 seconds apart.
    Scheduler::Post({this, &LocalBannerAds::Refresh}, kAdLoadSeconds);
}

void LocalBannerAds::SetExtraParameter(const std::string&, const std::string& key, const std::string& value) {
    kRecorder.Record("set_extra_parameter", kFormat, {{key, value}});
}

void LocalBannerAds::SetBackgroundColor(const std::string&, Color color) {
    kRecorder.Record("set_background_color", kFormat,
                     {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
    if (_banner) _banner->SetBackgroundColor(color);
}

void LocalBannerAds::Show(const std::string& adUnitId) {
    kRecorder.Record("show", kFormat, {{"ad_unit", adUnitId}});
    SetShown(true);
}

void LocalBannerAds::Hide(const std::string& adUnitId) {
    kRecorder.Record("hide", kFormat, {{"ad_unit", adUnitId}});
    SetShown(false);
}

Rect LocalBannerAds::Layout(const std::string&) const {
    // Pixels become density-independent units: 150 pixels at a density of 3 are 50 units.
    // `_isLoaded` implies a banner, since only `Create` leads to a load.
    return _isLoaded ? Rect{{}, _banner->Size() / TestBanner::ScreenDensity()} : Rect{};
}

void LocalBannerAds::SetShown(bool shown) {
    // The wish is kept even when no ad is ready. `Load` calls this again with the same value, and
    // the banner then appears.
    _isShown = shown;
    if (_banner) _banner->SetActive(_isShown && _isLoaded);
}

void LocalBannerAds::Refresh() {
    // Posted before the load, so the chain goes on whether or not the load fails.
    Scheduler::Post({this, &LocalBannerAds::Refresh}, kRefreshSeconds);
    // A hidden banner that already has an ad is left alone, but one without an ad keeps trying.
    if (_isShown || !_isLoaded) Load();
}

// A failure leaves the last ad, if there is one, where it is.
void LocalBannerAds::Load() {
    std::optional<AdError> error = LoadError(_answer);
    // A banner has no event for a failed display.
    if (!error && _answer == LocalSettings::Ad::DisplayFails) error = DisplayError(_answer);
    if (error) {
        onLoadFailed.Dispatch(_info.adUnitId, *error);
        return;
    }
    _isLoaded = true;
    // The size is set before `onLoaded`, so a listener that asks for `Layout` gets the new one.
    _banner->FitToScreen();
    SetShown(_isShown);
    onLoaded.Dispatch(_info.adUnitId, _info);
    // An ad loaded while hidden has not been seen and earns nothing at that moment.
    if (_isShown) onRevenuePaid.Dispatch(_info.adUnitId, _info);
}

void LocalBannerAds::Expand() {
    onClicked.Dispatch(_info.adUnitId, _info);
    // `std::exchange` answers the old value. A click on an expanded banner is still reported, but
    // does not schedule a second `Collapse`.
    if (std::exchange(_isExpanded, true)) return;
    _banner->SetExpanded(true);
    Scheduler::Post({this, &LocalBannerAds::Collapse}, kExpandedSeconds);
    onExpanded.Dispatch(_info.adUnitId, _info);
}

void LocalBannerAds::Collapse() {
    _isExpanded = false;
    _banner->SetExpanded(false);
    onCollapsed.Dispatch(_info.adUnitId, _info);
}

}  // namespace fenwold::sdk
