/*
 * Builds the two particle effects around a pet's upgrade. The first draws light inwards at a
 * steady rate, and the second throws out a single burst. Both describe their emitters as plain
 * values and then hand them over together under a named group, listed from back to front.
 */
#include "scenes/pet/pet_effects.h"

#include "scenes/kit/particles.h"

namespace fenwold::pet {

ParticleSystem& AddChargeFx(const kit::Area& area) {
    ParticleEmitter sparks = kit::Particles("fx/sparkle", 0, {44, 84}, {0.5f, 0.55f});
    sparks.colors = {kit::kWhite, kit::kGold};
    sparks.rate = 44;
    sparks.radius = {360, 440};
    // A negative speed sends the sparks inwards. They start 360 to 440 out and cover between 620 *
    // 0.5 = 310 and 700 * 0.55 = 385 in their lives, so they fade out around the centre.
    sparks.speed = {-700, -620};
    sparks.spin = {-200, 200};
    sparks.endScale = 0.6f;
    sparks.fadeIn = 0.25f;

    ParticleEmitter rings = kit::Particles("fx/ring", 0, {900, 900}, {0.55f, 0.55f});
    rings.colors = {kit::kGold};
    rings.rate = 3.4f;
    // The ring closes in from 900 to 225 across, matching the inward pull of the sparks.
    rings.endScale = 0.25f;
    rings.fadeIn = 0.4f;
    ParticleSystem& effect = kit::AddEffect(area.Group("Charge").GetRect(), {rings, sparks});
    // Together with the longest particle life of 0.55 this comes to 2.15 seconds, about the wait
    // before the new pet shows.
    effect.duration = 1.6f;
    return effect;
}

ParticleSystem& AddUpgradeFx(const kit::Area& area) {
    ParticleEmitter glow = kit::Particles("fx/glow", 1, {800, 800}, {0.45f, 0.45f});
    glow.endScale = 1.5f;
    glow.fadeOut = 0.9f;

    ParticleEmitter ring = kit::Particles("fx/ring", 1, {360, 360}, {0.5f, 0.5f});
    // Grows from 360 to 1080 in half a second, which reads as a shock wave.
    ring.endScale = 3;
    ring.fadeOut = 0.8f;

    ParticleEmitter stars = kit::Particles("fx/star", 16, {50, 96}, {0.7f, 1.1f});
    stars.colors = {kit::kGold, kit::kWhite};
    stars.radius = {80, 160};
    stars.speed = {600, 1100};
    stars.drag = 3;
    stars.spin = {-240, 240};

    ParticleEmitter confetti = kit::Particles("fx/confetti", 60, {30, 52}, {1.2f, 1.8f});
    confetti.colors = {kit::kRed.face, kit::kBlue.face, kit::kAmber.face, kit::kWhite};
    confetti.radius = {150, 260};
    // A fan that leaves out the lowest directions, so the confetti goes up first and gravity then
    // brings it down.
    confetti.direction = {10, 170};
    confetti.speed = {700, 1700};
    confetti.gravity = 1300;
    confetti.drag = 2.2f;
    confetti.angle = {0, 360};
    confetti.spin = {-500, 500};
    return kit::AddEffect(area.Group("Upgrade").GetRect(), {glow, ring, stars, confetti});
}

}  // namespace fenwold::pet
