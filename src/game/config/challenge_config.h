#pragma once

#include <vector>

#include "game/config/reward.h"

namespace fenwold {

/// So many fruits of one level to collect.
struct ChallengeTargetData {
    int fruitLevel = 0;
    int amount = 0;
};

struct ChallengeLevelConfig {
    std::vector<ChallengeTargetData> targetDatas;
    RewardList rewards;
    /// In seconds.
    int timeLimit = 0;
};

struct ChallengeConfig {
    /// Level 1 is the first entry, and the levels repeat in both directions. Throws if there are none.
    const ChallengeLevelConfig& GetLevelConfig(int level) const;

    std::vector<ChallengeLevelConfig> levels;
    /// Seconds that a continue adds after a time-out.
    int continueBonusTime = 0;
};

}  // namespace fenwold
