#include "scenes/pet/pet_effects.h"

#include "engine/render/particle_system.h"

namespace fenwold::pet {
namespace {

ParticleSystem& AddEffect(const kit::Area& area, float duration, std::vector<ParticleEmitter> emitters) {
    auto& effect = area.Group("Effect").Add<ParticleSystem>();
    effect.emitters = std::move(emitters);
    effect.duration = duration;
    effect.playOnEnable = false;
    return effect;
}

ParticleEmitter Particles(const char* art, std::vector<Color> colors, FloatRange size, FloatRange lifetime) {
    ParticleEmitter emitter;
    emitter.sprite = Sprite::Load(art);
    emitter.colors = std::move(colors);
    emitter.size = size;
    emitter.lifetime = lifetime;
    return emitter;
}

}  // namespace

ParticleSystem& AddChargeFx(const kit::Area& area) {
    ParticleEmitter sparks = Particles("fx/sparkle", {kit::kWhite, kit::kGold}, {44, 84}, {0.5f, 0.55f});
    sparks.rate = 44;
    sparks.radius = {360, 440};
    sparks.speed = {-700, -620};
    sparks.spin = {-200, 200};
    sparks.endScale = 0.6f;
    sparks.fadeIn = 0.25f;

    ParticleEmitter rings = Particles("fx/ring", {kit::kGold}, {900, 900}, {0.55f, 0.55f});
    rings.rate = 3.4f;
    rings.endScale = 0.25f;
    rings.fadeIn = 0.4f;
    return AddEffect(area, 1.6f, {rings, sparks});
}

ParticleSystem& AddUpgradeFx(const kit::Area& area) {
    ParticleEmitter glow = Particles("fx/glow", {kit::kWhite}, {800, 800}, {0.45f, 0.45f});
    glow.burst = 1;
    glow.endScale = 1.5f;
    glow.fadeOut = 0.9f;

    ParticleEmitter ring = Particles("fx/ring", {kit::kWhite}, {360, 360}, {0.5f, 0.5f});
    ring.burst = 1;
    ring.endScale = 3;
    ring.fadeOut = 0.8f;

    ParticleEmitter stars = Particles("fx/star", {kit::kGold, kit::kWhite}, {50, 96}, {0.7f, 1.1f});
    stars.burst = 16;
    stars.radius = {80, 160};
    stars.speed = {600, 1100};
    stars.drag = 3;
    stars.spin = {-240, 240};

    ParticleEmitter confetti =
        Particles("fx/confetti", {kit::kRed.face, kit::kBlue.face, kit::kAmber.face, kit::kWhite}, {30, 52},
                  {1.2f, 1.8f});
    confetti.burst = 60;
    confetti.radius = {150, 260};
    confetti.direction = {10, 170};
    confetti.speed = {700, 1700};
    confetti.gravity = 1300;
    confetti.drag = 2.2f;
    confetti.angle = {0, 360};
    confetti.spin = {-500, 500};
    return AddEffect(area, 0, {glow, ring, stars, confetti});
}

}  // namespace fenwold::pet
