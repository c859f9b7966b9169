// Interstitials and rewarded videos: one of each is kept loaded.

#include "ads/max/max_mediation_controller.h"

#include "ads/ad_manager.h"
#include "game/game_manager.h"

namespace fenwold {
namespace {

/// The delay before a retry doubles with each failure, up to 2 to this power in seconds.
constexpr int kLongestRetryExponent = 6;

}  // namespace

// The flag goes up before the callback runs, so code called from it already sees an ad being
// watched. `ShowAdIfReady` reads the same flag to keep an app-open ad from coming up over this
// one.
void MaxMediationController::OnStartWatchFullscreenAds() {
    AdManager& ads = *AdManager::Instance();
    ads.SetIsWatchingFullscreenAds(true);
    // A copy, here and below: the callback may ask for another ad, which replaces it.
    const Action onStart = ads.onStartFullscreenAds;
    onStart();
    Log::Info("MAX > START WATCHING ADS");
}

// The flag comes down before the callback, so that whatever the callback starts is not held back
// by a watch that is over.
void MaxMediationController::OnFinishWatchFullscreenAds() {
    AdManager& ads = *AdManager::Instance();
    ads.SetIsWatchingFullscreenAds(false);
    const Action onFinish = ads.onFinishFullscreenAds;
    onFinish();
    Log::Info("MAX > FINISH WATCHING ADS");
}

// The common path of both kinds. `loaded` is what the last load event stored, and it serves only
// to log the start. Once the ad is handed to the SDK, the watch ends through the displayed or the
// display-failed event.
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

// `attempt` is the caller's own counter, so interstitials and rewarded videos back off separately.
// It is raised before the delay is worked out: the first failure waits 2 seconds, the second 4,
// the fifth 32, and the sixth and later ones 64. The cap also keeps the shift within range however
// long the failures go on. A successful load sets the counter back to 0.
void MaxMediationController::RetryLater(int& attempt, void (MaxMediationController::*load)()) {
    ++attempt;
    Invoke({this, load}, static_cast<float>(1 << std::min(attempt, kLongestRetryExponent)));
}

// Interstitials

void MaxMediationController::InitializeInterstitialAds() {
    // All listeners are added before the first load, so that no result of it is missed. Running
    // this twice would add them twice.
    sdk::FullscreenAds& ads = Sdk().Interstitial();
    ads.onLoaded.AddListener({this, &Self::OnInterstitialLoadedEvent});
    ads.onLoadFailed.AddListener({this, &Self::OnInterstitialLoadFailedEvent});
    ads.onDisplayed.AddListener({this, &Self::OnInterstitialDisplayedEvent});
    ads.onClicked.AddListener({this, &Self::OnInterstitialClickedEvent});
    ads.onHidden.AddListener({this, &Self::OnInterstitialHiddenEvent});
    ads.onDisplayFailed.AddListener({this, &Self::OnInterstitialAdFailedToDisplayEvent});
    LoadInterstitial();
}

// Runs at initialization, from the delayed retry and after a failed display. It leaves the retry
// counter alone, so a retry that fails again waits longer than the one before.
void MaxMediationController::LoadInterstitial() {
    Sdk().Interstitial().Load(Gm()->gameSetting.interId);
    _interAdStatus = AdsStatus::Loading;
    Log::Info("MAX: Inter initializing");
}

// Asks the SDK itself and not `_interAdStatus`, which tells only how the last load went.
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
    // Kept for `ShowInterstitial`, which logs the show with it.
    _currentInterAdInfo = info;
    // The next failure starts again from the 2 second delay.
    _interRetryAttempt = 0;
}

void MaxMediationController::OnInterstitialLoadFailedEvent(UnitId, const sdk::AdError& error) {
    _interAdStatus = AdsStatus::LoadFailed;
    Log::Info("MAX: Inter load fail - {}", error.message);
    RetryLater(_interRetryAttempt, &Self::LoadInterstitial);
}

// Being displayed is enough for an interstitial: it is logged here, under the same call that a
// rewarded video reaches only with its reward, and the watch is ended.
void MaxMediationController::OnInterstitialDisplayedEvent(UnitId, const sdk::AdInfo& info) {
    AdManager::Instance()->TryLogAdRewardReceived(info.placement, AdsType::Interstitial, info.networkName);
    OnFinishWatchFullscreenAds();
}

void MaxMediationController::OnInterstitialAdFailedToDisplayEvent(UnitId, const sdk::AdError&,
                                                                  const sdk::AdInfo&) {
    // No displayed event ends the watch in this case, so it ends here. The new load starts at
    // once, with no delay; should it fail, its own event goes through `RetryLater`.
    OnFinishWatchFullscreenAds();
    LoadInterstitial();
}

// Rewarded videos

void MaxMediationController::InitializeRewardedAds() {
    // As for interstitials, with one more listener for the reward.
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

// Called from the same kinds of places as `LoadInterstitial`, and likewise keeps the retry
// counter.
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
    // Only a success clears the counter, so a run of failures keeps lengthening the delay up to
    // its cap.
    _rewardRetryAttempt = 0;
}

void MaxMediationController::OnRewardedAdLoadFailedEvent(UnitId, const sdk::AdError& error) {
    _rewardAdStatus = AdsStatus::LoadFailed;
    Log::Info("MAX: Reward load fail - {}", error.message);
    RetryLater(_rewardRetryAttempt, &Self::LoadRewardedAd);
}

// Ends the watch and loads again without delay. No reward is paid on this path.
void MaxMediationController::OnRewardedAdFailedToDisplayEvent(UnitId, const sdk::AdError&,
                                                              const sdk::AdInfo&) {
    OnFinishWatchFullscreenAds();
    LoadRewardedAd();
}

// The payment hangs on this event alone, not on the ad being displayed or hidden. The player is
// paid before the impression is logged.
void MaxMediationController::OnRewardedAdReceivedRewardEvent(UnitId, const sdk::AdReward&,
                                                             const sdk::AdInfo& info) {
    AdManager::Instance()->PayReward();
    AdManager::Instance()->TryLogAdRewardReceived(info.placement, AdsType::RewardedVideo, info.networkName);
}

}  // namespace fenwold
