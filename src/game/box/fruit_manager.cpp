/*
 * Spawns and removes fruits through the object pool and keeps the list of those in the box in
 * step. A merge is built from the same two operations: it spawns the next level at the midpoint,
 * reports the score, then removes the pair.
 */
#include "game/box/fruit_manager.h"

#include "engine/core/device.h"
#include "engine/core/object_pool.h"
#include "engine/render/particle_system.h"
#include "game/audio/audio_assistant.h"
#include "game/box/fruit.h"
#include "game/config/config_manager.h"
#include "studio/utils/collections.h"

namespace fenwold {

Ref<Fruit> FruitManager::SpawnFruit(int fruitLevel, Vec3 spawnPos, bool spawnFx) {
    const FruitConfig* config = Cfg()->gameCfg.fruitConfigGroup.GetFruit(fruitLevel);
    if (!config) return nullptr;

    const Ref<Fruit> fruit = ObjectPool::Spawn(config->fruit, spawnPos);
    AddFruit(*fruit);
    if (spawnFx) {
        fruit->AppearAnim();
        ObjectPool::Spawn(config->spawnFx, spawnPos)->Play();
    }
    return fruit;
}

void FruitManager::AddFruit(Fruit& fruit) {
    Utils::TryAdd(_fruits, Ref<Fruit>(fruit));
}

void FruitManager::RemoveFruit(Fruit& fruit, bool despawnFx) {
    if (despawnFx) {
        const FruitConfig& config = Cfg()->gameCfg.fruitConfigGroup.RequireFruit(fruit.Level());
        // The effect needs the fruit's position, so it is placed before the fruit goes back to the
        // pool.
        ObjectPool::Spawn(config.despawnFx, fruit.GetTransform().Position())->Play();
    }
    std::erase(_fruits, Ref<Fruit>(fruit));
    ObjectPool::Despawn(fruit.GetSceneObject());
}

void FruitManager::RemoveFruitsAbove(float height) {
    // A copy, since RemoveFruit erases from `_fruits` during the walk.
    for (const Ref<Fruit>& fruit : std::vector(_fruits)) {
        if (fruit->GetTransform().Position().y > height) RemoveFruit(*fruit, true);
    }
}

void FruitManager::MergeFruit(Fruit& fruit1, Fruit& fruit2) {
    const int level = fruit1.Level();
    const FruitConfig& config = Cfg()->gameCfg.fruitConfigGroup.RequireFruit(level);
    const Vec3 midpoint = Lerp(fruit1.GetTransform().Position(), fruit2.GetTransform().Position(), 0.5f);

    // If 5 were the top level, two fruits of level 4 would make a 5 and go without a burst. Two of
    // level 5 would get nothing back, still score, and both burst.
    const Ref<Fruit> merged = SpawnFruit(level + 1, midpoint, true);
    onAddScore->RaiseEvent(config.mergeScore);
    AudioAssistant::Shot(TypeSound::FruitMerge);
    if (merged) {
        onFruitMerged->RaiseEvent(merged);
        Device::PlayHaptic(HapticPreset::LightImpact);
    }
    RemoveFruit(fruit1, !merged);
    RemoveFruit(fruit2, !merged);
}

}  // namespace fenwold
