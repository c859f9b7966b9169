#pragma once

#include <string>

#include "services/ad_types.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

/// The component that drives one ad-mediation service for `AdManager`. Placements arrive here with their
/// prefix.
class IMediationController : public MVBehaviour {
public:
    virtual void Init() = 0;
    /// Starts the first interstitial and rewarded loads, once the service is ready.
    virtual void LoadInterReward() = 0;

    virtual void OnStartWatchFullscreenAds() = 0;
    /// Given when the ad comes on screen or fails to, not when it closes.
    virtual void OnFinishWatchFullscreenAds() = 0;

    virtual AdsStatus InterAdStatus() const = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual AdsStatus RewardAdStatus() const = 0;
    virtual bool IsRewardedAdLoaded() const = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;

    /// The banner exists.
    virtual bool IsBannerAdLoaded() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// In screen pixels.
    virtual float GetBannerHeight() const = 0;
};

}  // namespace fenwold
