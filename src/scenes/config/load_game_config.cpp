/*
 * Reads the game's JSON files into one GameConfig and checks values against each other as well as
 * one by one. LoadGameConfig opens each file and passes it to readers that fill one part each,
 * with shared helpers for types, rewards and prizes. The fruits have to be read before the
 * challenges, whose targets may not go above the highest fruit level. The first bad value throws,
 * so no half-filled configuration is returned.
 */
#include <algorithm>

#include "scenes/box/fruit_templates.h"
#include "scenes/challenge/target_templates.h"
#include "scenes/config/config_value.h"
#include "scenes/config/configuration.h"
#include "scenes/config/fruit_look.h"

namespace fenwold {
namespace {

// What the panels have room for.
constexpr std::size_t kDailyRewardDays = 7;
constexpr std::size_t kWheelCoinSlices = 7;
constexpr std::size_t kCoinChests = 8;
constexpr int kPetStages = 5;

// In world units: the physics is unsteady below the one, and the box is not much wider than twice the other.
constexpr float kLeastRadius = 0.1f;
constexpr float kMostRadius = 4;
// Above zero, so that a listed fruit has some chance to spawn and the weights cannot add up to
// nothing.
constexpr float kLeastWeight = 0.001f;
constexpr float kMostWeight = 1e6f;
// The rank curve is in single precision, which tells whole numbers apart up to here.
constexpr int kMostOnCurve = 1 << 24;

constexpr std::string_view kCoin = "Coin";
// The boosters stand first and in the order of `kBoosterTypes`, because ReadBoosterType uses a
// name's place as an index there. Coin comes last, which keeps it out of the booster part of the
// list.
constexpr std::string_view kRewardNames[] = {ToString(kBoosterTypes[0]), ToString(kBoosterTypes[1]),
                                             ToString(kBoosterTypes[2]), ToString(kBoosterTypes[3]), kCoin};

BoosterType ReadBoosterType(const ConfigValue& value) {
    return kBoosterTypes[value.OneOf(std::span(kRewardNames).first(kBoosterTypes.size()))];
}

RewardType ReadRewardType(const ConfigValue& value) {
    // The text is held against all the names first, so whatever is not Coin by now is a booster,
    // and ReadBoosterType finds it.
    return kRewardNames[value.OneOf(kRewardNames)] == kCoin ? RewardType::Coin
                                                            : ToRewardType(ReadBoosterType(value));
}

RewardList ReadRewards(const ConfigValue& list) {
    RewardList rewards;
    for (const ConfigValue& reward : list.Items()) {
        const int value = reward["value"].Int(1);
        if (ReadRewardType(reward["type"]) == RewardType::Coin) {
            rewards.push_back(std::make_shared<CoinReward>(value));
        } else {
            rewards.push_back(std::make_shared<BoosterReward>(ReadBoosterType(reward["type"]), value));
        }
    }
    return rewards;
}

// `least` is a lower bound only: a longer list is kept whole. Each prize is 1 or more.
std::vector<int> ReadPrizes(const ConfigValue& list, std::size_t least) {
    std::vector<int> prizes;
    for (const ConfigValue& prize : list.Items(least)) prizes.push_back(prize.Int(1));
    return prizes;
}

FruitConfigGroup ReadFruits(const ConfigValue& file) {
    FruitConfigGroup group;
    group.challengeTargetPrefab = FlyingTargetTemplate();
    const std::vector<ConfigValue> fruits = file["fruits"].Items();
    // As many different levels as entries, and none higher: so no level that play can reach is missing.
    const int topLevel = static_cast<int>(fruits.size());
    for (const ConfigValue& fruit : fruits) {
        // One look feeds the fruit and both its effects, so the file gives the radius and the
        // colour once per fruit.
        const FruitLook look{.level = fruit["level"].Int(1, topLevel),
                             .radius = fruit["radius"].Float(kLeastRadius, kMostRadius),
                             .body = fruit["body"].Picture(),
                             .juice = fruit["juice"].Colour()};
        // Asked before the entry joins the group, or the fruit would find itself. With three
        // entries, the levels 1, 2, 2 stop here, and 1, 2, 4 stop at the range above. The order of
        // the entries is free.
        fruit["level"].Require(!group.GetFruit(look.level), "is listed twice");
        FruitConfig& config = group.fruitConfigs.emplace_back();
        config.level = look.level;
        config.fruit = FruitTemplate(look);
        config.mergeScore = fruit["mergeScore"].Int(0);
        config.icon = fruit["icon"].Picture();
        config.spawnFx = FruitSpawnFx(look);
        config.despawnFx = FruitDespawnFx(look);
    }
    for (const ConfigValue& fruit : file["spawnableFruits"].Items()) {
        // Each level up to `topLevel` has its entry by now, so the range alone proves that a
        // spawnable fruit has a configuration.
        const int level = fruit["level"].Int(1, topLevel);
        group.spawnableFruits.emplace_back(level, fruit["weight"].Float(kLeastWeight, kMostWeight));
    }
    return group;
}

BoosterConfigGroup ReadBoosters(const ConfigValue& file) {
    BoosterConfigGroup group;
    // With at least one entry per type and no type twice, each booster ends up with exactly one:
    // an extra entry would have to repeat a type.
    for (const ConfigValue& booster : file["boosters"].Items(kBoosterTypes.size())) {
        const BoosterType type = ReadBoosterType(booster["type"]);
        booster["type"].Require(!group.GetBoosterConfig(type), "is listed twice");
        group.boosterConfigs.push_back(
            {type, booster["icon"].Picture(), booster["name"].Text(), booster["description"].Text()});
    }
    return group;
}

ChallengeConfig ReadChallenge(const ConfigValue& file, int topFruitLevel) {
    ChallengeConfig config;
    config.continueBonusTime = file["continueBonusTime"].Int(1);
    for (const ConfigValue& entry : file["levels"].Items()) {
        ChallengeLevelConfig& level = config.levels.emplace_back();
        level.timeLimit = entry["timeLimit"].Int(1);
        level.rewards = ReadRewards(entry["rewards"]);
        for (const ConfigValue& target : entry["targets"].Items()) {
            // Only merges are collected, and none makes a fruit of level 1.
            const int fruitLevel = target["fruitLevel"].Int(2, topFruitLevel);
            // Counts within this challenge only: another one may ask for the same fruit.
            const auto repeats =
                std::ranges::count(level.targetDatas, fruitLevel, &ChallengeTargetData::fruitLevel);
            target["fruitLevel"].Require(repeats == 0, "is listed twice");
            level.targetDatas.push_back({fruitLevel, target["amount"].Int(1)});
        }
        entry["targets"].Require(level.targetDatas.size() <= kMostChallengeTargets,
                                 "has more than the screen can show");
    }
    return config;
}

RewardConfig ReadRewardIcons(const ConfigValue& icons) {
    RewardConfig config;
    config.rewardIconMap[RewardType::Coin] = icons[kCoin].Picture();
    // The icon of each type is looked up under the type's own name, so a new booster type needs a
    // picture in the file too.
    for (const BoosterType type : kBoosterTypes)
        config.rewardIconMap[ToRewardType(type)] = icons[ToString(type)].Picture();
    return config;
}

PetConfig ReadPet(const ConfigValue& file) {
    PetConfig config;
    // Five stages have four steps between them, so the file needs the members "1" to "4" and no
    // price for the last stage.
    for (int level = 1; level < kPetStages; ++level) {
        config.petUpgradePriceMap[level] = file["upgradePrices"][std::to_string(level)].Int(0);
    }
    return config;
}

void ReadRewardFeatures(const ConfigValue& file, ExtraFeatureConfig& config) {
    config.onlineRewardInterval = file["onlineRewardInterval"].Int(0);
    config.onlineRewardValue = file["onlineRewardValue"].Int(1);
    config.freeSpinInterval = file["freeSpinInterval"].Int(0);
    config.luckyWheelCoinRewardValues = ReadPrizes(file["luckyWheelCoinRewardValues"], kWheelCoinSlices);
    config.chestRoomCoinRewardValues = ReadPrizes(file["chestRoomCoinRewardValues"], kCoinChests);
    for (const ConfigValue& day : file["dailyRewards"].Items(kDailyRewardDays)) {
        config.dailyRewardConfigs.push_back({ReadRewards(day["rewards"])});
    }
}

// The leaderboard turns the curve round to find the rank of a score, so it must fall all the way.
AnimationCurve ReadRankCurve(const ConfigValue& list) {
    // The rank is the key's time and the score its value. Ranks 1, 50, 100 with scores 900, 200, 0
    // pass. With scores 900, 900, 0 the second point fails, because a flat stretch would give one
    // score to many ranks.
    std::vector<Keyframe> keys;
    for (const ConfigValue& point : list.Items(2)) {
        const Keyframe key{static_cast<float>(point["rank"].Int(0, kMostOnCurve)),
                           static_cast<float>(point["score"].Int(0, kMostOnCurve))};
        point["rank"].Require(keys.empty() || key.time > keys.back().time,
                              "must be above the rank before it");
        point["score"].Require(keys.empty() || key.value < keys.back().value,
                               "must be below the score before it");
        keys.push_back(key);
    }
    // Items(2) has made sure that there is a last key. The comparison is exact, since the score
    // was read as a whole number.
    list.Require(keys.back().value == 0, "must end at score 0");
    return AnimationCurve(std::move(keys));
}

void ReadLeaderboard(const ConfigValue& file, ExtraFeatureConfig& config) {
    for (const ConfigValue& entry : file["tiers"].Items()) {
        TierConfig& tier = config.tierConfigs.emplace_back();
        tier.tierName = entry["name"].Text();
        tier.scoreRequire = entry["scoreRequire"].Int(0);
        tier.icon = entry["icon"].Picture();
        tier.rewardType = ReadRewardType(entry["rewardType"]);
        // Read for every tier, so it must be in the file even where the reward is a booster.
        tier.coinRewardValue = entry["coinRewardValue"].Int(0);
    }
    // Every player starts at score 0.
    file["tiers"].Require(std::ranges::count(config.tierConfigs, 0, &TierConfig::scoreRequire) > 0,
                          "needs a tier that requires score 0");
    config.rankToScoreCurve = ReadRankCurve(file["rankToScoreCurve"]);
    config.minDecreaseRankOfflineTime = file["minDecreaseRankOfflineTime"].Int(0);
    config.decreaseRankTimeInterval = file["decreaseRankTimeInterval"].Int(0);
    config.decreaseRankScoreOffset = file["decreaseRankScoreOffset"].Int(0);
    // Comes last, so that it sees the tiers and the curve filled in.
    config.OnValidate();
}

std::string ReadBotNames(const ConfigValue& file) {
    // Called for its check alone: the names are handed on as the JSON text of the file, not as a
    // list.
    for (const ConfigValue& name : file["names"].Items()) name.Text();
    return file.Dump();
}

}  // namespace

GameConfig LoadGameConfig() {
    GameConfig config;
    config.fruitConfigGroup = ReadFruits(ConfigValue::Open("fruits.json"));
    config.boosterConfigGroup = ReadBoosters(ConfigValue::Open("boosters.json"));
    config.challengeConfig =
        ReadChallenge(ConfigValue::Open("challenge.json"), config.fruitConfigGroup.GetMaxFruitLevel());
    config.petConfig = ReadPet(ConfigValue::Open("pet.json"));

    const ConfigValue rewards = ConfigValue::Open("rewards.json");
    config.rewardConfig = ReadRewardIcons(rewards["icons"]);
    config.maxOfflineRemindMinute = rewards["maxOfflineRemindMinute"].Int(0);

    ExtraFeatureConfig& features = config.extraFeatureConfig;
    ReadRewardFeatures(rewards, features);
    // Kept without the folder, which ConfigValue::Open puts in front.
    features.tierConfigPath = "leaderboard.json";
    ReadLeaderboard(ConfigValue::Open(features.tierConfigPath), features);
    features.nameList = ReadBotNames(ConfigValue::Open("bot_names.json"));
    return config;
}

}  // namespace fenwold
