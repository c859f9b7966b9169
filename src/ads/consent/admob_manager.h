#pragma once

#include <optional>

#include "studio/singleton.h"

namespace fenwold {

namespace sdk {
struct AdError;
}
class AppOpenAdManager;

/// Starts the second ad service once the player's consent has been settled. The game ships with the mediation
/// service alone, and does not call `Init`.
class AdmobManager : public Singleton<AdmobManager> {
public:
    Ref<AppOpenAdManager> aoaManager;
    /// Show the consent form where it is required. Remote configuration overwrites it.
    static bool enableGdpr;

    /// `onInitSdk` runs at the end, whether or not the service was allowed to start.
    void Init(Action onInitSdk);
    void InitSdk();

private:
    void OnConsentInfoUpdated(const std::optional<sdk::AdError>& error);
    void OnConsentSettled(const std::optional<sdk::AdError>& error);

    Action _onInitSdk;
};

}  // namespace fenwold
