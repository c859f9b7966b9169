#pragma once

#include "studio/mv_behaviour.h"

namespace fenwold {

/// Asks for an interstitial at the quiet moments of play: when a fruit lands, and when the player is idle.
/// It asks for none while its scene runs on behind the loading screen.
class GameplayInterController : public MVBehaviour {
public:
    void TryShowBreakAds();
    /// Ignores the cooldown.
    void ShowIdleInter();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Game time since the last press or idle request.
    float _idleTime = 0;
};

}  // namespace fenwold
