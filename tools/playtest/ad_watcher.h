#pragma once

#include <optional>
#include <string>

namespace fenwold::playtest {

class Driver;

/// The viewer of full-screen ads.
class AdWatcher {
public:
    /// Watches every ad to its end and closes it.
    bool automatic = true;

    /// "Interstitial", "RewardedVideo" or "AppOpen".
    static std::optional<std::string> AdOnScreen();
    /// Taps the cross of the ad on screen, at once or when it has played. Throws if there is no ad.
    static void CloseAd(Driver& driver, bool watchToEnd);

    void AfterFrame();

private:
    int _framesSinceEnd = 0;
};

}  // namespace fenwold::playtest
