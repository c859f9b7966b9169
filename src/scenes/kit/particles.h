#pragma once

#include "engine/render/particle_system.h"

namespace fenwold::kit {

/// Throws out `count` particles as it starts. With none, it waits to be given a rate.
inline ParticleEmitter Particles(const char* art, int count, FloatRange size, FloatRange lifetime) {
    ParticleEmitter emitter;
    emitter.sprite = Sprite::Load(art);
    emitter.burst = count;
    emitter.size = size;
    emitter.lifetime = lifetime;
    return emitter;
}

/// Plays only when it is told to.
inline ParticleSystem& AddEffect(Transform& object, std::vector<ParticleEmitter> emitters) {
    auto& effect = object.Add<ParticleSystem>();
    effect.emitters = std::move(emitters);
    effect.playOnEnable = false;
    return effect;
}

}  // namespace fenwold::kit
