/*
 * Holds the parts of the player's record that do more than store a value: reporting the level,
 * clamping the keys and creating absent map entries on demand.
 */
#include "game/data/game_data.h"

#include <algorithm>

#include "services/analytic_manager.h"

namespace fenwold {

void UserData::SetLevel(int level) {
    _level = level;
    AnalyticManager::UpdateLevelReach(level);
}

void UserData::SetKeyCount(int count) {
    _keyCount = std::clamp(count, 0, kMaxKeyCount);
}

void UserData::VerifyData() {
    for (const BoosterType type : kBoosterTypes) {
        if (!boosterQuantityMap.contains(type)) boosterQuantityMap[type] = 1;
    }
}

LevelWinRateData& UserData::GetLevelWinRateData(int lv) {
    return levelWinRateDataMap[lv];
}

LevelWinRateData& UserData::GetChallengeLevelWinRateData(int lv) {
    if (!challengeLevelWinRateDataMap.contains(lv)) {
        // Set only on creation, since a new record starts as Normal; `GetLevelWinRateData` relies
        // on that default.
        challengeLevelWinRateDataMap[lv].gameMode = GameMode::Challenge;
    }
    return challengeLevelWinRateDataMap[lv];
}

}  // namespace fenwold
