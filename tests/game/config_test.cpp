/*
 * Checks the lookups of the config types on values built by hand, without starting the game. An
 * empty list that must have entries throws, while a missing single entry gives an empty answer or
 * a price of 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/config/game_config.h"

namespace fenwold {
namespace {

TEST(ConfigTest, ChallengeLevelsRepeatWhateverTheStoredLevel) {
    ChallengeConfig config;
    EXPECT_THROW(config.GetLevelConfig(1), std::logic_error);

    for (int number = 1; number <= 10; ++number) config.levels.push_back({.timeLimit = number});
    // The entry is (level - 1) modulo 10, made non-negative, plus 1: for -3 that is -4, then 6,
    // then 7. At INT_MIN the subtraction itself would overflow an int.
    const std::pair<int, int> cases[] = {{1, 1},  {10, 10},     {11, 1},     {0, 10},
                                         {-3, 7}, {INT_MAX, 7}, {INT_MIN, 2}};
    for (const auto& [level, entry] : cases)
        EXPECT_EQ(config.GetLevelConfig(level).timeLimit, entry) << level;
}

TEST(ConfigTest, LookupsTakeTheFirstMatchOrAnswerNothing) {
    GameConfig config;
    FruitConfigGroup& fruits = config.fruitConfigGroup;
    EXPECT_THROW(fruits.GetMaxFruitLevel(), std::logic_error);

    // Level 2 appears twice with different scores, to show that the first one wins.
    fruits.fruitConfigs = {{.level = 2, .mergeScore = 5}, {.level = 7}, {.level = 2, .mergeScore = 6}};
    EXPECT_EQ(fruits.GetFruit(2)->mergeScore, 5);
    EXPECT_EQ(fruits.GetMaxFruitLevel(), 7);
    EXPECT_FALSE(fruits.GetFruit(3));
    EXPECT_FALSE(config.boosterConfigGroup.GetBoosterConfig(BoosterType::Shake));
    EXPECT_FALSE(config.rewardConfig.GetRewardIcon(RewardType::Coin));
    EXPECT_EQ(config.petConfig.GetUpgradePrice(1), 0);
}

TEST(ConfigTest, TheLastRankFollowsTheCurvesLastStretch) {
    ExtraFeatureConfig config;
    EXPECT_THROW(config.OnValidate(), std::logic_error);

    config.rankToScoreCurve = AnimationCurve({{1, 9000}, {100, 200}, {200, 0}});
    config.OnValidate();
    // The last stretch falls 200 points in 100 ranks, so rank 125 has 200 - 50 = 150.
    EXPECT_NEAR(config.rankToScoreCurve.Evaluate(125), 150, 0.01);
    EXPECT_FLOAT_EQ(config.GetMaxRankAtZeroScore(0), 200);
    // An offset of 50 points is worth 25 more ranks at that slope.
    EXPECT_FLOAT_EQ(config.GetMaxRankAtZeroScore(50), 225);
}

}  // namespace
}  // namespace fenwold
