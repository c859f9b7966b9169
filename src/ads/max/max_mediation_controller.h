/*
 * Takes each ad format from its set-up to its next load by way of the service's events.
 * OnSdkInitialized sets up the app-open ad and the banner, while LoadInterReward starts a routine
 * that sets up the interstitial and the rewarded video once the service is ready. After a
 * full-screen interstitial or video is hidden, its handler loads the next one. These two formats
 * each have their own ad details, status and retry count, so that the state of one does not stand
 * for the other.
 */
#pragma once

#include <string>

#include "ads/mediation_controller.h"
#include "sdk/ad_mediation.h"

namespace fenwold {

/// Drives the ad-mediation service for `AdManager`: it keeps an interstitial and a rewarded video loaded,
/// makes the banner, shows app-open ads at the start and on return, and reports what each impression earned.
class MaxMediationController : public IMediationController {
public:
    /// The service has reported itself ready.
    bool IsInited() const { return _isInited; }

    // Returns before the service is ready; IsInited turns true when the service reports back.
    void Init() override;
    // May be called before the service is ready, since the set-up waits for it.
    void LoadInterReward() override;

    // AdManager calls this just before it asks for the ad, so the watch has begun by the time a
    // failed show ends it.
    void OnStartWatchFullscreenAds() override;
    void OnFinishWatchFullscreenAds() override;

    // AdManager logs this with the button press when an interstitial is tried in place of a video.
    AdsStatus InterAdStatus() const override { return _interAdStatus; }
    bool IsInterstitialLoaded() const override;
    /// An ad that is no longer ready ends the watch at once.
    void ShowInterstitial(const std::string& placement) override;

    AdsStatus RewardAdStatus() const override { return _rewardAdStatus; }
    bool IsRewardedAdLoaded() const override;
    /// An ad that is no longer ready ends the watch at once.
    void ShowRewardedAd(const std::string& placement) override;

    // Answers from the stored flag and does not ask the service.
    bool IsBannerAdLoaded() const override { return _bannerInited; }
    void ShowBanner() override;
    void HideBanner() override;
    float GetBannerHeight() const override;

protected:
    void OnApplicationPause(bool paused) override;

private:
    using Self = MaxMediationController;
    using UnitId = const std::string&;

    static sdk::AdMediation& Sdk();
    static void LogShowStart(const std::string& placement, AdsType type, const sdk::AdInfo& info);

    void OnSdkInitialized(const sdk::MediationConfiguration&);
    Routine InitializeFormatsWhenReady();
    void ShowFullscreen(sdk::FullscreenAds& ads, UnitId unit, const std::string& placement, AdsType type,
                        const sdk::AdInfo& loaded);
    // Takes the counter by reference and the loader as a member pointer, so that different formats
    // can use it, each with a count of its own.
    void RetryLater(int& attempt, void (MaxMediationController::*load)());

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void OnInterstitialLoadedEvent(UnitId, const sdk::AdInfo& info);
    void OnInterstitialLoadFailedEvent(UnitId, const sdk::AdError& error);
    void OnInterstitialDisplayedEvent(UnitId, const sdk::AdInfo& info);
    void OnInterstitialAdFailedToDisplayEvent(UnitId, const sdk::AdError&, const sdk::AdInfo&);
    // The next ad is requested as soon as this one is gone, to have it loaded before it is wanted.
    void OnInterstitialHiddenEvent(UnitId, const sdk::AdInfo&) { LoadInterstitial(); }
    void OnInterstitialClickedEvent(UnitId, const sdk::AdInfo&) {}

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void OnRewardedAdLoadedEvent(UnitId, const sdk::AdInfo& info);
    void OnRewardedAdLoadFailedEvent(UnitId, const sdk::AdError& error);
    // The watch ends when the video is displayed, not when it closes, so the finish signal does
    // not mean that a reward was earned. The reward has an event of its own.
    void OnRewardedAdDisplayedEvent(UnitId, const sdk::AdInfo&) { OnFinishWatchFullscreenAds(); }
    void OnRewardedAdFailedToDisplayEvent(UnitId, const sdk::AdError&, const sdk::AdInfo&);
    void OnRewardedAdHiddenEvent(UnitId, const sdk::AdInfo&) { LoadRewardedAd(); }
    void OnRewardedAdClickedEvent(UnitId, const sdk::AdInfo&) {}
    void OnRewardedAdReceivedRewardEvent(UnitId, const sdk::AdReward&, const sdk::AdInfo& info);

    // Called only if ads are on at the moment the service becomes ready.
    void InitializeBannerAds();
    void OnBannerAdLoadedEvent(UnitId, const sdk::AdInfo& info);
    void OnBannerAdLoadFailedEvent(UnitId, const sdk::AdError& error);
    void OnBannerAdClickedEvent(UnitId, const sdk::AdInfo&) {}
    void OnBannerAdExpandedEvent(UnitId, const sdk::AdInfo&) {}
    void OnBannerAdCollapsedEvent(UnitId, const sdk::AdInfo&) {}

    const std::string& AoaId() const;
    void InitializeAOA();
    void ShowAdIfReady();
    void OnAppOpenLoadedEvent(UnitId, const sdk::AdInfo& info);
    void OnAppOpenDisplayedEvent(UnitId, const sdk::AdInfo&);
    void OnAppOpenDismissedEvent(UnitId, const sdk::AdInfo&);

    void RegisterRevenuePaidCallback();
    void OnInterstitialAdRevenuePaidEvent(UnitId, const sdk::AdInfo& info);
    void OnRewardedAdRevenuePaidEvent(UnitId, const sdk::AdInfo& info);
    void OnBannerAdRevenuePaidEvent(UnitId, const sdk::AdInfo& info);
    void OnAOARevenuePaidEvent(UnitId, const sdk::AdInfo& info);
    static void SendRevenuePaidEvent(const sdk::AdInfo& info, AdsType type);

    // Set in OnSdkInitialized, and what InitializeFormatsWhenReady waits for.
    bool _isInited = false;
    int _interRetryAttempt = 0;
    sdk::AdInfo _currentInterAdInfo;
    AdsStatus _interAdStatus = AdsStatus::Unknown;
    int _rewardRetryAttempt = 0;
    sdk::AdInfo _currentRewardAdInfo;
    AdsStatus _rewardAdStatus = AdsStatus::Unknown;
    bool _bannerInited = false;
    sdk::AdInfo _currentAoaAdInfo;
};

}  // namespace fenwold
