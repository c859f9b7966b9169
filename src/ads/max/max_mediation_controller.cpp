#include "ads/max/max_mediation_controller.h"

#include "ads/ad_manager.h"
#include "ads/revenue/analytics_revenue_ads.h"
#include "game/game_manager.h"
#include "sdk/services.h"
#include "services/analytic_manager.h"

namespace fenwold {
namespace {

using Self = MaxMediationController;

/// The delay before a retry doubles with each failure, up to 2 to this power in seconds.
constexpr int kLongestRetryExponent = 6;
constexpr Color kBannerBackground{0, 0, 0, 0.01f};

sdk::AdMediation& Sdk() {
    return *sdk::GetServices().mediation;
}

void LogShowStart(const std::string& placement, AdsType type, const sdk::AdInfo& info) {
    AnalyticManager::LogAdShowStart(placement, type, AdManager::CurrentAdSource, info.networkName);
}

}  // namespace

// Start-up

void MaxMediationController::Init() {
    Sdk().onSdkInitialized.AddListener({this, &Self::OnSdkInitialized});
    Sdk().InitializeSdk();
}

void MaxMediationController::OnSdkInitialized(const sdk::MediationConfiguration&) {
    RegisterRevenuePaidCallback();
    Log::Info("MAX SDK Initialized");
    _isInited = true;
    InitializeAOA();
    if (GameManager::EnableAds()) InitializeBannerAds();
}

void MaxMediationController::LoadInterReward() {
    StartRoutine(InitializeFormatsWhenReady());
}

Routine MaxMediationController::InitializeFormatsWhenReady() {
    while (!_isInited) co_await NextFrame();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// What interstitials and rewarded videos share

void MaxMediationController::OnStartWatchFullscreenAds() {
    AdManager& ads = *AdManager::Instance();
    ads.SetIsWatchingFullscreenAds(true);
    // A copy, here and below: the callback may ask for another ad, which replaces it.
    const Action onStart = ads.onStartFullscreenAds;
    onStart();
    Log::Info("MAX > START WATCHING ADS");
}

void MaxMediationController::OnFinishWatchFullscreenAds() {
    AdManager& ads = *AdManager::Instance();
    ads.SetIsWatchingFullscreenAds(false);
    const Action onFinish = ads.onFinishFullscreenAds;
    onFinish();
    Log::Info("MAX > FINISH WATCHING ADS");
}

void MaxMediationController::ShowFullscreen(sdk::FullscreenAds& ads, UnitId unit,
                                            const std::string& placement, AdsType type,
                                            const sdk::AdInfo& loaded) {
    if (!ads.IsReady(unit)) {
        // The start signal has been given, and no event will come to end the watch.
        OnFinishWatchFullscreenAds();
        return;
    }
    ads.Show(unit, placement);
    LogShowStart(placement, type, loaded);
    OnStartWatchFullscreenAds();
}

void MaxMediationController::RetryLater(int& attempt, void (MaxMediationController::*load)()) {
    ++attempt;
    Invoke({this, load}, static_cast<float>(1 << std::min(attempt, kLongestRetryExponent)));
}

// Interstitials

void MaxMediationController::InitializeInterstitialAds() {
    sdk::FullscreenAds& ads = Sdk().Interstitial();
    ads.onLoaded.AddListener({this, &Self::OnInterstitialLoadedEvent});
    ads.onLoadFailed.AddListener({this, &Self::OnInterstitialLoadFailedEvent});
    ads.onDisplayed.AddListener({this, &Self::OnInterstitialDisplayedEvent});
    ads.onClicked.AddListener({this, &Self::OnInterstitialClickedEvent});
    ads.onHidden.AddListener({this, &Self::OnInterstitialHiddenEvent});
    ads.onDisplayFailed.AddListener({this, &Self::OnInterstitialAdFailedToDisplayEvent});
    LoadInterstitial();
}

void MaxMediationController::LoadInterstitial() {
    Sdk().Interstitial().Load(Gm()->gameSetting.interId);
    _interAdStatus = AdsStatus::Loading;
    Log::Info("MAX: Inter initializing");
}

bool MaxMediationController::IsInterstitialLoaded() const {
    return Sdk().Interstitial().IsReady(Gm()->gameSetting.interId);
}

void MaxMediationController::ShowInterstitial(const std::string& placement) {
    ShowFullscreen(Sdk().Interstitial(), Gm()->gameSetting.interId, placement, AdsType::Interstitial,
                   _currentInterAdInfo);
}

void MaxMediationController::OnInterstitialLoadedEvent(UnitId, const sdk::AdInfo& info) {
    _interAdStatus = AdsStatus::LoadSucceeded;
    Log::Info("MAX: Inter load success");
    _currentInterAdInfo = info;
    _interRetryAttempt = 0;
}

void MaxMediationController::OnInterstitialLoadFailedEvent(UnitId, const sdk::AdError& error) {
    _interAdStatus = AdsStatus::LoadFailed;
    Log::Info("MAX: Inter load fail - {}", error.message);
    RetryLater(_interRetryAttempt, &Self::LoadInterstitial);
}

void MaxMediationController::OnInterstitialDisplayedEvent(UnitId, const sdk::AdInfo& info) {
    AdManager::Instance()->TryLogAdRewardReceived(info.placement, AdsType::Interstitial, info.networkName);
    OnFinishWatchFullscreenAds();
}

void MaxMediationController::OnInterstitialAdFailedToDisplayEvent(UnitId, const sdk::AdError&,
                                                                  const sdk::AdInfo&) {
    OnFinishWatchFullscreenAds();
    LoadInterstitial();
}

// Rewarded videos

void MaxMediationController::InitializeRewardedAds() {
    sdk::FullscreenAds& ads = Sdk().Rewarded();
    ads.onLoaded.AddListener({this, &Self::OnRewardedAdLoadedEvent});
    ads.onLoadFailed.AddListener({this, &Self::OnRewardedAdLoadFailedEvent});
    ads.onDisplayed.AddListener({this, &Self::OnRewardedAdDisplayedEvent});
    ads.onClicked.AddListener({this, &Self::OnRewardedAdClickedEvent});
    ads.onHidden.AddListener({this, &Self::OnRewardedAdHiddenEvent});
    ads.onDisplayFailed.AddListener({this, &Self::OnRewardedAdFailedToDisplayEvent});
    ads.onReceivedReward.AddListener({this, &Self::OnRewardedAdReceivedRewardEvent});
    LoadRewardedAd();
}

void MaxMediationController::LoadRewardedAd() {
    Sdk().Rewarded().Load(Gm()->gameSetting.rewardId);
    _rewardAdStatus = AdsStatus::Loading;
    Log::Info("MAX: Reward initializing");
}

bool MaxMediationController::IsRewardedAdLoaded() const {
    return Sdk().Rewarded().IsReady(Gm()->gameSetting.rewardId);
}

void MaxMediationController::ShowRewardedAd(const std::string& placement) {
    ShowFullscreen(Sdk().Rewarded(), Gm()->gameSetting.rewardId, placement, AdsType::RewardedVideo,
                   _currentRewardAdInfo);
}

void MaxMediationController::OnRewardedAdLoadedEvent(UnitId, const sdk::AdInfo& info) {
    _rewardAdStatus = AdsStatus::LoadSucceeded;
    Log::Info("MAX: Reward load success");
    _currentRewardAdInfo = info;
    _rewardRetryAttempt = 0;
}

void MaxMediationController::OnRewardedAdLoadFailedEvent(UnitId, const sdk::AdError& error) {
    _rewardAdStatus = AdsStatus::LoadFailed;
    Log::Info("MAX: Reward load fail - {}", error.message);
    RetryLater(_rewardRetryAttempt, &Self::LoadRewardedAd);
}

void MaxMediationController::OnRewardedAdFailedToDisplayEvent(UnitId, const sdk::AdError&,
                                                              const sdk::AdInfo&) {
    OnFinishWatchFullscreenAds();
    LoadRewardedAd();
}

void MaxMediationController::OnRewardedAdReceivedRewardEvent(UnitId, const sdk::AdReward&,
                                                             const sdk::AdInfo& info) {
    AdManager::Instance()->PayReward();
    AdManager::Instance()->TryLogAdRewardReceived(info.placement, AdsType::RewardedVideo, info.networkName);
}

// The banner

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

float MaxMediationController::GetBannerHeight() const {
    if (!_bannerInited) return 0;
    return Sdk().ScreenDensity() * Sdk().Banner().Layout(Gm()->gameSetting.bannerId).size.y;
}

void MaxMediationController::OnBannerAdLoadedEvent(UnitId, const sdk::AdInfo& info) {
    AdManager::Instance()->onBannerLoaded.Dispatch();
    LogShowStart("", AdsType::Banner, info);
    Log::Info("MAX: Banner load success");
}

void MaxMediationController::OnBannerAdLoadFailedEvent(UnitId, const sdk::AdError& error) {
    Log::Info("MAX: Banner load fail - {}", error.message);
}

// App-open ads. They give no start or finish signal, and a failed load waits for the next attempt to show
// one.

const std::string& MaxMediationController::AoaId() const {
    return Gm()->gameSetting.aoaId;
}

void MaxMediationController::InitializeAOA() {
    sdk::FullscreenAds& ads = Sdk().AppOpen();
    ads.onHidden.AddListener({this, &Self::OnAppOpenDismissedEvent});
    ads.onDisplayed.AddListener({this, &Self::OnAppOpenDisplayedEvent});
    ads.onLoaded.AddListener({this, &Self::OnAppOpenLoadedEvent});
    ads.Load(AoaId());
}

void MaxMediationController::ShowAdIfReady() {
    if (!GameManager::EnableAds() || AdManager::Instance()->IsWatchingFullscreenAds()) return;
    sdk::FullscreenAds& ads = Sdk().AppOpen();
    if (ads.IsReady(AoaId())) {
        ads.Show(AoaId(), "");
        LogShowStart("", AdsType::AppOpen, _currentAoaAdInfo);
    } else {
        ads.Load(AoaId());
    }
}

void MaxMediationController::OnAppOpenLoadedEvent(UnitId, const sdk::AdInfo& info) {
    _currentAoaAdInfo = info;
    if (!AdManager::showedFirstOpenAd && AdManager::shouldShowOpenAds) ShowAdIfReady();
}

void MaxMediationController::OnAppOpenDisplayedEvent(UnitId, const sdk::AdInfo&) {
    AdManager::showedFirstOpenAd = true;
}

void MaxMediationController::OnAppOpenDismissedEvent(UnitId, const sdk::AdInfo&) {
    Sdk().AppOpen().Load(AoaId());
}

void MaxMediationController::OnApplicationPause(bool paused) {
    if (!paused && _isInited && AdManager::shouldShowResumeAds) ShowAdIfReady();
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
