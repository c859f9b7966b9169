#pragma once

#include <memory>
#include <optional>

#include "engine/core/date_time.h"
#include "sdk/mobile_ads.h"
#include "studio/singleton.h"

namespace fenwold {

/// Shows the second ad service's app-open ads: the first that loads, and one on each return to the game. Its
/// switches are its own, apart from those of `AdManager`.
class AppOpenAdManager : public Singleton<AppOpenAdManager> {
public:
    static bool shouldShowOpenAds;
    static bool shouldShowResumeAds;
    static bool isWatchingOtherAds;
    /// The first ad has gone to be shown, or has been given up.
    static bool showedFirstOpenAd;
    /// Seconds from a failed load to the next, after the first ad; 0 or less for no retry. Remote
    /// configuration overwrites it.
    static int tryGetAoaTime;

    /// Follows the game in and out of the foreground from here on.
    void Init();
    void OnInitSuccess() { StartRequestAoa(); }
    void StartRequestAoa();
    /// An ad is loaded and has not expired.
    bool IsAdAvailable() const;
    /// With no ad available it asks for one and answers false.
    bool ShowAoa();

private:
    void OnLoadAoaResponse(std::shared_ptr<sdk::AppOpenAd> ad, const std::optional<sdk::AdError>& error);
    void RetryLoad();
    void OnAppStateChanged(sdk::AppState state);
    void ShowOpenAppAd();
    void ShowResumeAppAd();

    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const sdk::AdError& error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const sdk::AdValue& paid);

    /// Not the one behind `Instance`, which the singleton base keeps.
    static inline Ref<AppOpenAdManager> _instance;

    std::shared_ptr<sdk::AppOpenAd> _ad;
    bool _isShowingAoa = false;
    DateTime _loadTime;
    int _firstOpenAdAttemp = 0;
};

}  // namespace fenwold
