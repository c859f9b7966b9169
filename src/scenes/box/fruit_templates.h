#pragma once

#include "engine/core/template.h"
#include "scenes/config/fruit_look.h"

namespace fenwold {

class Fruit;
class ParticleSystem;

Template<Fruit> FruitTemplate(const FruitLook& look);
/// The burst in which a merge makes this fruit.
Template<ParticleSystem> FruitSpawnFx(const FruitLook& look);
/// The splash in which it vanishes.
Template<ParticleSystem> FruitDespawnFx(const FruitLook& look);

}  // namespace fenwold
