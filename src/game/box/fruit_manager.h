#pragma once

#include <vector>

#include "studio/events/event_channel.h"
#include "studio/singleton.h"

namespace fenwold {

class Fruit;

/// Keeps the fruits that are in the box. The one in the claw is not among them.
class FruitManager : public MVSingletonDestroy<FruitManager> {
public:
    /// Oldest first. Walk a copy to remove some.
    const std::vector<Ref<Fruit>>& Fruits() const { return _fruits; }
    void SetFruits(std::vector<Ref<Fruit>> fruits) { _fruits = std::move(fruits); }

    /// Nothing for a level that has no configuration.
    Ref<Fruit> SpawnFruit(int fruitLevel, Vec3 spawnPos, bool spawnFx);
    void AddFruit(Fruit& fruit);
    void RemoveFruit(Fruit& fruit, bool despawnFx);
    /// Bursts every fruit, falling or not, whose centre is higher than `height`.
    void RemoveFruitsAbove(float height);
    /// Two fruits of the top level score and vanish.
    void MergeFruit(Fruit& fruit1, Fruit& fruit2);

    EventRef<IntEvent> onAddScore;
    /// With the fruit that the merge made.
    EventRef<FruitEvent> onFruitMerged;

private:
    std::vector<Ref<Fruit>> _fruits;
};

}  // namespace fenwold
