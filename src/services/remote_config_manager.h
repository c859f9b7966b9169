#pragma once

#include "engine/core/task.h"
#include "studio/singleton.h"

namespace fenwold {

/// The remote keys.
struct RemoteConfigParam {
    static constexpr const char* MinValueRevenue = "min_value_revenue";
    static constexpr const char* ConfigMaxDaySendRevenue = "config_max_day_send_revenue";
    static constexpr const char* AdsEnabled = "AdsEnabled";
    static constexpr const char* GDPR = "GDPR";
    static constexpr const char* AppOpenAds = "AppOpenAds";
    static constexpr const char* AppResumeAds = "AppResumeAds";
    static constexpr const char* TryGetAOATime = "TryGetAOATime";
    static constexpr const char* InterAdsCooldown = "InterAdsCooldown";
    static constexpr const char* InterAdsCooldownOverride = "InterAdsCooldownOverride";
    static constexpr const char* DisableAdPlacements = "DisableAdPlacements";
};

/// Fetches the remote values, once a run, and writes each into the field that owns it. Until then, and for
/// the whole run if the fetch fails, every such field keeps the value it was built with.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    /// The remote values have been applied.
    bool isReady = false;
    bool shouldShowAds = true;
    int configMaxDaySendRevenue = 1;
    float minValueRevenue = 0.1f;

    void StartAsync();

private:
    // The chain: each step runs when the service has finished what the one before it asked for.
    void FetchDataAsync(const Task<>& defaultsSet);
    void ActivateDataAsync(const Task<>& fetch);
    void FetchComplete(const Task<>& activation);

    void ApplyValues();

    [[maybe_unused]] bool _fetcheCompleted = false;
};

}  // namespace fenwold
