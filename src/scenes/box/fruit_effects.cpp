/*
 * Describes the particle bursts for a fruit's appearance and disappearance. The emitter functions
 * derive sizes, speeds and counts from the fruit's look, and `Effect` packs a list of them into a
 * template that builds one particle system per call, set to despawn by itself. Sizes follow the
 * radius, while the numbers of droplets and sparkles follow the level.
 */
#include "scenes/box/box_layout.h"
#include "scenes/box/fruit_templates.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/particles.h"
#include "studio/components/particle_auto_despawn.h"

namespace fenwold {
namespace {

using kit::kWhite;

Template<ParticleSystem> Effect(std::vector<ParticleEmitter> emitters) {
    // The emitters are captured by value, since the template is called long after the vector
    // passed in is gone.
    return [emitters](Transform& parent) -> Ref<ParticleSystem> {
        Transform& object = parent.CreateChild("Effect");
        ParticleSystem& effect = kit::AddEffect(object, emitters);
        effect.sortingOrder = box::kEffect;
        object.Add<ParticleAutoDespawn>();
        return effect;
    };
}

ParticleEmitter Ring(const FruitLook& look) {
    // For a radius of 1 the ring starts 1.6 wide and spreads to 2.1 times that, about 3.4, well
    // past the fruit's edge.
    const float size = 1.6f * look.radius;
    ParticleEmitter ring = kit::Particles("fx/ring", 1, {size, size}, {0.35f, 0.35f});
    // White would be lost against the back of the box.
    ring.colors = {Lerp(look.juice, kWhite, 0.25f)};
    ring.endScale = 2.1f;
    ring.fadeOut = 0.8f;
    return ring;
}

ParticleEmitter Juice(const FruitLook& look) {
    // The fixed part keeps small fruits' drops visible: a radius of 0.5 gives 0.33 and a radius of
    // 2 gives 0.54, so drops grow far less than the fruit.
    const float size = 0.26f + 0.14f * look.radius;
    ParticleEmitter juice =
        kit::Particles("fx/droplet", 9 + 2 * look.level, {0.6f * size, size}, {0.4f, 0.7f});
    // The plain juice colour is listed twice to outweigh the paler one.
    juice.colors = {look.juice, look.juice, Lerp(look.juice, kWhite, 0.45f)};
    juice.radius = {0.6f * look.radius, look.radius};
    juice.speed = {2.5f + look.radius, 5 + 2 * look.radius};
    juice.gravity = 11;
    juice.drag = 2.5f;
    juice.endScale = 0.6f;
    juice.alignToMotion = true;
    return juice;
}

ParticleEmitter Sparkles(const FruitLook& look) {
    // A fruit of level 4 throws 7 sparkles.
    ParticleEmitter sparkles = kit::Particles("fx/sparkle", 3 + look.level, {0.3f, 0.6f}, {0.45f, 0.75f});
    sparkles.colors = {kWhite, kit::kGold};
    sparkles.radius = {0.7f * look.radius, 1.1f * look.radius};
    sparkles.speed = {1, 3};
    sparkles.drag = 3;
    sparkles.spin = {-180, 180};
    return sparkles;
}

ParticleEmitter Puffs(const FruitLook& look) {
    // The count stays at 6 whatever the level; the puffs cover a bigger fruit by being bigger
    // themselves.
    ParticleEmitter puffs =
        kit::Particles("fx/puff", 6, {0.9f * look.radius, 1.3f * look.radius}, {0.3f, 0.5f});
    puffs.colors = {kWhite, Lerp(look.juice, kWhite, 0.7f)};
    puffs.radius = {0.2f * look.radius, 0.6f * look.radius};
    puffs.speed = {look.radius, 2.5f * look.radius};
    puffs.drag = 4;
    puffs.angle = {0, 360};
    puffs.endScale = 1.3f;
    puffs.fadeOut = 0.7f;
    return puffs;
}

}  // namespace

Template<ParticleSystem> FruitSpawnFx(const FruitLook& look) {
    return Effect({Ring(look), Juice(look), Sparkles(look)});
}

// Shares the juice with the spawn burst but has puffs in place of the ring and sparkles.
Template<ParticleSystem> FruitDespawnFx(const FruitLook& look) {
    return Effect({Puffs(look), Juice(look)});
}

}  // namespace fenwold
