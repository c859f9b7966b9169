/*
 * Looks up the level number anew on each call, so the answer changes as soon as the player's data
 * does.
 */
#include "features/challenge/current_level.h"

#include "game/config/config_manager.h"
#include "game/game_manager.h"

namespace fenwold {

const ChallengeLevelConfig& CurrentChallengeLevel() {
    const int level = GameManager::Instance()->Data().user.challengeLevel;
    return ConfigManager::Instance()->gameCfg.challengeConfig.GetLevelConfig(level);
}

}  // namespace fenwold
