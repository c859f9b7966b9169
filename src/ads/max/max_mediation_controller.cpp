/*
 * Starts the mediation service and reports what its ads earn. Init only sends the request; the
 * work goes on in OnSdkInitialized, which connects the revenue events and sets up the app-open ad
 * and the banner. Interstitials and videos need both a call of LoadInterReward and a ready
 * service, in either order. The revenue events of all four formats end in SendRevenuePaidEvent.
 */
#include "ads/max/max_mediation_controller.h"

#include "ads/ad_manager.h"
#include "ads/revenue/analytics_revenue_ads.h"
#include "game/game_manager.h"
#include "sdk/services.h"
#include "services/analytic_manager.h"

namespace fenwold {

sdk::AdMediation& MaxMediationController::Sdk() {
    return *sdk::GetServices().mediation;
}

void MaxMediationController::LogShowStart(const std::string& placement, AdsType type,
                                          const sdk::AdInfo& info) {
    AnalyticManager::LogAdShowStart(placement, type, AdManager::CurrentAdSource, info.networkName);
}

// Start-up

void MaxMediationController::Init() {
    // Subscribed before the start, so that the ready signal cannot be missed.
    Sdk().onSdkInitialized.AddListener({this, &Self::OnSdkInitialized});
    Sdk().InitializeSdk();
}

void MaxMediationController::OnSdkInitialized(const sdk::MediationConfiguration&) {
    // Connected before the formats are set up, so that the first paid impression is reported too.
    RegisterRevenuePaidCallback();
    Log::Info("MAX SDK Initialized");
    _isInited = true;
    InitializeAOA();
    if (GameManager::EnableAds()) InitializeBannerAds();
}

void MaxMediationController::LoadInterReward() {
    // Each call starts another routine, which sets up both formats again, so one call per run is
    // enough.
    StartRoutine(InitializeFormatsWhenReady());
}

// Looks at the flag once a frame. If the service is ready already, it goes on without waiting.
Routine MaxMediationController::InitializeFormatsWhenReady() {
    while (!_isInited) co_await NextFrame();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// Revenue

void MaxMediationController::RegisterRevenuePaidCallback() {
    Sdk().Interstitial().onRevenuePaid.AddListener({this, &Self::OnInterstitialAdRevenuePaidEvent});
    Sdk().Rewarded().onRevenuePaid.AddListener({this, &Self::OnRewardedAdRevenuePaidEvent});
    Sdk().Banner().onRevenuePaid.AddListener({this, &Self::OnBannerAdRevenuePaidEvent});
    Sdk().AppOpen().onRevenuePaid.AddListener({this, &Self::OnAOARevenuePaidEvent});
}

void MaxMediationController::OnInterstitialAdRevenuePaidEvent(UnitId, const sdk::AdInfo& info) {
    SendRevenuePaidEvent(info, AdsType::Interstitial);
}

void MaxMediationController::OnRewardedAdRevenuePaidEvent(UnitId, const sdk::AdInfo& info) {
    SendRevenuePaidEvent(info, AdsType::RewardedVideo);
}

void MaxMediationController::OnBannerAdRevenuePaidEvent(UnitId, const sdk::AdInfo& info) {
    SendRevenuePaidEvent(info, AdsType::Banner);
}

void MaxMediationController::OnAOARevenuePaidEvent(UnitId, const sdk::AdInfo& info) {
    SendRevenuePaidEvent(info, AdsType::AppOpen);
}

void MaxMediationController::SendRevenuePaidEvent(const sdk::AdInfo& info, AdsType type) {
    // The country comes from the service's configuration and the rest from the impression itself,
    // apart from the format, which the calling handler supplies.
    const MorvaneSdk::ImpressionData impression{
        .AdFormat = MorvaneSdk::AdFormatName(type),
        .AdUnitIdentifier = info.adUnitId,
        .CountryCode = Sdk().Configuration().countryCode,
        .NetworkName = info.networkName,
        .Placement = info.placement,
        .Revenue = info.revenue,
    };
    MorvaneSdk::AnalyticsRevenueAds::SendEvent(impression, type);
    Log::Info("{} Revenue Paid", ToString(type));
}

}  // namespace fenwold
