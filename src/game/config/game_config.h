#pragma once

#include "game/config/booster_config.h"
#include "game/config/challenge_config.h"
#include "game/config/extra_feature_config.h"
#include "game/config/fruit_config.h"
#include "game/config/pet_config.h"
#include "game/config/reward_config.h"

namespace fenwold {

struct GameConfig {
    FruitConfigGroup fruitConfigGroup;
    ChallengeConfig challengeConfig;
    BoosterConfigGroup boosterConfigGroup;
    RewardConfig rewardConfig;
    PetConfig petConfig;
    ExtraFeatureConfig extraFeatureConfig;
    /// The come-back reminder fires half an hour later than this.
    int maxOfflineRemindMinute = 720;
};

}  // namespace fenwold
