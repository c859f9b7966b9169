// The banner, which loads and refreshes by itself once it has been made.

#include "ads/max/max_mediation_controller.h"

#include "ads/ad_manager.h"
#include "game/game_manager.h"

namespace fenwold {
namespace {

// Black with an alpha of 0.01, so close to invisible.
constexpr Color kBannerBackground{0, 0, 0, 0.01f};

}  // namespace

void MaxMediationController::InitializeBannerAds() {
    sdk::BannerAds& banner = Sdk().Banner();
    const std::string& unit = Gm()->gameSetting.bannerId;
    banner.Create(unit, sdk::BannerPosition::BottomCenter);
    banner.SetExtraParameter(unit, "adaptive_banner", "true");
    banner.SetBackgroundColor(unit, kBannerBackground);
    banner.onLoaded.AddListener({this, &Self::OnBannerAdLoadedEvent});
    banner.onLoadFailed.AddListener({this, &Self::OnBannerAdLoadFailedEvent});
    banner.onClicked.AddListener({this, &Self::OnBannerAdClickedEvent});
    banner.onExpanded.AddListener({this, &Self::OnBannerAdExpandedEvent});
    banner.onCollapsed.AddListener({this, &Self::OnBannerAdCollapsedEvent});
    // Set before the manager is asked to show the banner, so that a height asked for from there is
    // read from the layout and is not 0.
    _bannerInited = true;
    Log::Info("MAX: Banner initializing");
    AdManager::Instance()->ShowBanner();
}

void MaxMediationController::ShowBanner() {
    Sdk().Banner().Show(Gm()->gameSetting.bannerId);
    AdManager::Instance()->onShowBanner.Dispatch();
}

void MaxMediationController::HideBanner() {
    Sdk().Banner().Hide(Gm()->gameSetting.bannerId);
    AdManager::Instance()->onHideBanner.Dispatch();
}

// The layout's height is multiplied by the screen density to give pixels: 50 units at a density of
// 3 make 150. Before the banner has been created there is no layout to ask, and the height is 0.
float MaxMediationController::GetBannerHeight() const {
    if (!_bannerInited) return 0;
    return Sdk().ScreenDensity() * Sdk().Banner().Layout(Gm()->gameSetting.bannerId).size.y;
}

// Each load event is logged as the start of a show, with an empty placement, since a banner has no
// show call per ad.
void MaxMediationController::OnBannerAdLoadedEvent(UnitId, const sdk::AdInfo& info) {
    AdManager::Instance()->onBannerLoaded.Dispatch();
    LogShowStart("", AdsType::Banner, info);
    Log::Info("MAX: Banner load success");
}

// Only logged. Unlike the fullscreen ads, no retry is scheduled here.
void MaxMediationController::OnBannerAdLoadFailedEvent(UnitId, const sdk::AdError& error) {
    Log::Info("MAX: Banner load fail - {}", error.message);
}

}  // namespace fenwold
