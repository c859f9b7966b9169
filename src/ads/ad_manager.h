#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_placement.h"
#include "ads/mediation_controller.h"
#include "engine/core/relay.h"
#include "studio/singleton.h"

namespace fenwold {

class AdmobManager;

enum class AdsNetwork { Max, IronSource };

/// The one door through which the game asks for ads, by the names of `AdPlacement`. It decides whether an ad
/// may and can be shown, and paces the interstitials on game time. Without a controller it acts as with ads
/// off.
class AdManager : public Singleton<AdManager> {
public:
    static constexpr const char* CurrentAdSource = "MAX";

    /// Only `Max` has a controller.
    AdsNetwork network = AdsNetwork::Max;
    Ref<IMediationController> maxMediation;
    Ref<AdmobManager> admobManager;

    // Of the current full-screen ad.
    Action onStartFullscreenAds;
    Action onFinishFullscreenAds;
    /// Run it through `PayReward`.
    Action onGetRewardedAds;

    Relay<> onShowBanner;
    Relay<> onHideBanner;
    Relay<> onBannerLoaded;

    // Remote configuration overwrites these five.
    static bool shouldShowOpenAds;
    static bool shouldShowResumeAds;
    /// Seconds between interstitials, unless the placement has a cooldown of its own.
    float interCooldown = 90;
    std::map<std::string, float, std::less<>> interCooldownOverrideMap;
    std::vector<std::string> disableAdPlacements;

    /// The scene loader waits for this.
    static bool showedFirstOpenAd;

    void Init();
    void LoadInterReward();
    void RegisterCallback(Action onStartAds, Action onFinishAds, Action onGetReward);

    bool IsInterstitialAdReady() const;
    bool IsRewardAdReady() const;
    bool IsBannerAdReady() const;
    /// The placement has not been disabled remotely.
    bool IsAdsEnable(std::string_view placement) const;
    /// Between the start signal and the finish signal.
    bool IsWatchingFullscreenAds() const { return _isWatchingFullscreenAds; }
    void SetIsWatchingFullscreenAds(bool watching) { _isWatchingFullscreenAds = watching; }

    void ResetInterCooldown();
    /// Gives a game that has just started a few seconds free of interstitials.
    void VerifyInterCooldownOnGameStart();
    bool CanShowInterstitial(std::string_view placement) const;

    // Each answers whether an ad is on its way. `notif` announces it with the countdown popup.
    /// Only once the cooldown is over, which then starts again even if no ad is ready.
    bool TryShowInterstitialAd(const std::string& placement, bool notif, Action onStart = nullptr,
                               Action onFinish = nullptr);
    bool ShowInterstitialAd(const std::string& placement, bool notif, Action onStart = nullptr,
                            Action onFinish = nullptr);
    /// Pays at once while ads are off or the placement is disabled. With no video ready an interstitial
    /// stands in for it; with neither, or offline, the player is told and nothing is paid.
    bool ShowRewardedAds(const std::string& placement, Action onGetReward, Action onStart = nullptr,
                         Action onFinish = nullptr);

    /// For the controller, when a video has earned its reward. A second call pays nothing.
    void PayReward();
    /// For the controller. Of the interstitials, only one that stands in for a video is logged.
    void TryLogAdRewardReceived(const std::string& location, AdsType adsType, const std::string& adNetwork);

    bool ShowBanner();
    void HideBanner();
    bool IsBannerEnable() const;
    /// In screen pixels; 0 unless `IsBannerEnable`.
    float GetBannerHeight() const;

    /// The name under which the mediation service knows the placement.
    static std::string VerifyInterAdPlacement(const std::string& input);
    static std::string VerifyRewardAdPlacement(const std::string& input);

protected:
    void Awake() override;

private:
    bool AreAdsOn() const;
    bool ShowSubstitute(const std::string& placement, Action onGetReward);

    Ref<IMediationController> _mediationController;
    bool _isWatchingFullscreenAds = false;
    bool _isBannerEnable = false;
    /// An interstitial stands in for a video, and its reward has yet to be logged.
    bool _logAdRewardReceiveFlag = false;
    double _lastTimeShowInter = 0;
};

}  // namespace fenwold
