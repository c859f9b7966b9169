/*
 * Turns a missing entry into an empty sprite, so callers need no null check.
 */
#include "game/config/reward_config.h"

namespace fenwold {

Sprite RewardConfig::GetRewardIcon(RewardType type) const {
    const Sprite* icon = rewardIconMap.TryGet(type);
    return icon ? *icon : Sprite();
}

}  // namespace fenwold
