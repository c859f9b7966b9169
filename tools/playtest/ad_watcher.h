#pragma once

#include <optional>
#include <string>

namespace fenwold::playtest {

/// The viewer of full-screen ads.
class AdWatcher {
public:
    /// Watches every ad to its end and closes it.
    bool automatic = true;

    /// "Interstitial", "RewardedVideo" or "AppOpen".
    static std::optional<std::string> AdOnScreen() { return {}; }

    void AfterFrame() {}
};

}  // namespace fenwold::playtest
