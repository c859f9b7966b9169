#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/render/sprite.h"
#include "studio/utils/weighted.h"

namespace fenwold {

class ChallengeTarget;
class Fruit;
class ParticleSystem;

struct FruitConfig {
    /// The level of the fruits that `fruit` builds.
    int level = 0;
    Template<Fruit> fruit;
    /// Points for a merge into this level.
    int mergeScore = 0;
    Sprite icon;
    Template<ParticleSystem> spawnFx;
    Template<ParticleSystem> despawnFx;
};

struct WeightedFruitData final : IWeighted {
    WeightedFruitData(int fruitLevel, float relativeWeight) : level(fruitLevel), weight(relativeWeight) {}

    float Weight() const override { return weight; }

    int level;
    float weight;
};

struct FruitConfigGroup {
    /// The first entry of that level, or nothing.
    const FruitConfig* GetFruit(int level) const;
    /// The same, for a level that must have one. Throws if it has none.
    const FruitConfig& RequireFruit(int level) const;
    /// Throws if there are no fruits.
    int GetMaxFruitLevel() const;

    std::vector<FruitConfig> fruitConfigs;
    /// What the dropper may hand out.
    std::vector<WeightedFruitData> spawnableFruits;
    /// The icon that flies to its slot when a challenge target is collected.
    Template<ChallengeTarget> challengeTargetPrefab;
};

}  // namespace fenwold
