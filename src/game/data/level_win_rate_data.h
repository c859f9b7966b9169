#pragma once

#include "game/data/game_mode.h"

namespace fenwold {

/// How many plays one level took to be won for the first time.
struct LevelWinRateData {
    /// Reports the first-win rate, once.
    void TryTrackWinRate(int level);

    GameMode gameMode = GameMode::Normal;
    int playCount = 0;
    bool winRateTracked = false;
};

}  // namespace fenwold
