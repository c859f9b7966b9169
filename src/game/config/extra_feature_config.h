#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/animation_curve.h"
#include "engine/render/sprite.h"
#include "game/config/reward.h"

namespace fenwold {

struct DailyRewardConfig {
    RewardList rewards;
};

/// One tier of the leaderboard.
struct TierConfig {
    std::string tierName;
    int scoreRequire = 0;
    Sprite icon;
    RewardType rewardType = RewardType::Coin;
    int coinRewardValue = 0;
};

/// The reward features and the leaderboard. Intervals are in seconds and values in coins.
struct ExtraFeatureConfig {
    /// Makes the rank curve piecewise linear and works out `a` and `b`. Throws unless it has two keys or
    /// more.
    void OnValidate();
    /// The rank at which the curve's last stretch, raised by `scoreOffset`, reaches score 0.
    float GetMaxRankAtZeroScore(int scoreOffset) const;

    int onlineRewardInterval = 0;
    int onlineRewardValue = 0;
    int freeSpinInterval = 0;
    std::vector<int> luckyWheelCoinRewardValues;
    std::vector<int> chestRoomCoinRewardValues;
    std::vector<DailyRewardConfig> dailyRewardConfigs;
    /// The JSON text of the bots' names.
    std::optional<std::string> nameList;
    std::vector<TierConfig> tierConfigs;
    /// Where the tiers were read from.
    std::string tierConfigPath;
    AnimationCurve rankToScoreCurve;
    /// score = a * rank + b is the line through the curve's last two keys.
    float a = 0;
    float b = 0;
    int minDecreaseRankOfflineTime = 0;
    int decreaseRankTimeInterval = 0;
    int decreaseRankScoreOffset = 0;
};

}  // namespace fenwold
