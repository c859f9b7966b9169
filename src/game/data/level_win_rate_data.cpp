#include "game/data/level_win_rate_data.h"

#include <algorithm>
#include <utility>

#include "services/analytic_manager.h"

namespace fenwold {

void LevelWinRateData::TryTrackWinRate(int level) {
    if (std::exchange(winRateTracked, true)) return;
    // A win is a play, even if its start was never counted.
    AnalyticManager::LogFirstWinRate(1.0f / static_cast<float>(std::max(playCount, 1)), level, gameMode);
}

}  // namespace fenwold
