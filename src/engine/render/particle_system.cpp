/*
 * Runs particle effects: a step moves the living particles, removes the expired ones and then
 * emits new ones, while drawing reads the result without changing it. Play starts the clock that
 * emission is measured on, and Stop ends emission but leaves the particles to expire. A system
 * goes on playing until a step finds it neither emitting nor holding particles, and then it
 * reports its end.
 */
#include "engine/render/particle_system.h"

#include "engine/core/active_set.h"
#include "engine/core/game_time.h"
#include "engine/render/painter.h"

namespace fenwold {
namespace {

ActiveSet<ParticleSystem> enabledSystems;

/// How many particles an emitter has given before `time`.
int CountBefore(const ParticleEmitter& emitter, float time, float duration) {
    if (time <= emitter.delay) return 0;
    // With a burst of 5, a delay of 0.5 and a rate of 10, the count is 5 + ceil(2.5) = 8 at 0.75
    // and 9 at 0.85, so the step between them emits one. Subtracting two counts leaves no fraction
    // to carry over, whatever the frame rate.
    return emitter.burst + TruncateToInt(std::ceil(emitter.rate * std::min(time - emitter.delay, duration)));
}

float Opacity(const ParticleEmitter& emitter, float life) {
    // A fade of zero fails its test here, so it is not divided by. Where the two fades overlap,
    // the fainter one wins.
    return std::min(life < emitter.fadeIn ? life / emitter.fadeIn : 1,
                    1 - life < emitter.fadeOut ? (1 - life) / emitter.fadeOut : 1);
}

}  // namespace

void ParticleSystem::OnEnable() {
    enabledSystems.Add(this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    enabledSystems.Remove(this);
    Clear();
    _isEmitting = _isPlaying = false;
}

void ParticleSystem::Play() {
    _time = 0;
    _isEmitting = _isPlaying = true;

    std::size_t mostAlive = 0;
    for (const ParticleEmitter& emitter : emitters) {
        mostAlive += emitter.burst + TruncateToInt(emitter.rate * emitter.lifetime.max) + 2;
    }
    _particles.reserve(mostAlive);
}

void ParticleSystem::Stop() {
    _isEmitting = false;
}

void ParticleSystem::AdvanceAll() {
    enabledSystems.ForEach([](ParticleSystem& system) {
        if (system._isPlaying)
            system.Advance(system.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : _particles) {
        const ParticleEmitter& emitter = emitters.at(particle.emitter);
        particle.velocity.y -= emitter.gravity * seconds;
        // Dividing, unlike subtracting a share, cannot reverse the velocity when a step is long.
        particle.velocity = particle.velocity / (1 + emitter.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (_isEmitting) {
        EmitUntil(_time + seconds);
    } else if (_particles.empty()) {
        // Cleared before the callback, so that a call to Play from there takes effect.
        _isPlaying = false;
        // A copy, as the callback may do away with this system.
        const Action notify = onStopped;
        notify();
    }
}

void ParticleSystem::EmitUntil(float time) {
    float end = 0;
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        const int due = CountBefore(emitters[i], time, duration) - CountBefore(emitters[i], _time, duration);
        for (int n = 0; n < due; ++n) Emit(i);
        end = std::max(end, emitters[i].delay + duration);
    }
    _time = time;
    // The longest delay plus the duration ends the round for the emitters together. A loop
    // restarts at zero and drops the time by which this step overshot.
    if (time <= end) return;
    _time = 0;
    _isEmitting = loop;
}

void ParticleSystem::Emit(std::size_t emitterIndex) {
    const ParticleEmitter& emitter = emitters[emitterIndex];
    auto draw = [this](FloatRange range) { return _random.Range(range.min, range.max); };
    const float direction = draw(emitter.direction) * kDegToRad;
    // Place and velocity share this direction: with a radius of 2, 90 degrees and a speed of -1, a
    // particle starts 2 above the centre and sinks towards it.
    const Vec2 outward{std::cos(direction), std::sin(direction)};
    const Vec2 scatter = Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} * emitter.area;
    const int colorCount = static_cast<int>(emitter.colors.size());
    _particles.push_back({
        .emitter = emitterIndex,
        .color = colorCount > 0 ? emitter.colors[_random.Next(colorCount)] : Color{},
        .position = scatter + outward * draw(emitter.radius),
        .velocity = outward * draw(emitter.speed),
        .size = draw(emitter.size),
        .angle = draw(emitter.angle),
        .spin = draw(emitter.spin),
        .lifetime = draw(emitter.lifetime),
        .age = 0,
    });
}

void ParticleSystem::Draw(Painter& painter, const Affine& toScreen, float alpha) const {
    for (const Particle& particle : _particles) {
        const ParticleEmitter& emitter = emitters.at(particle.emitter);
        // A lifetime of zero can be drawn from the range, and must not reach the division below.
        if (!emitter.sprite || particle.age >= particle.lifetime) continue;
        const float life = particle.age / particle.lifetime;
        // Halfway through life the share is 0.5 * 1.5 = 0.75, so an endScale of 3 already gives
        // 2.5 times the size.
        const float width = particle.size * Lerp(1, emitter.endScale, life * (2 - life));
        const Vec2 size = emitter.sprite.Size() * (width / emitter.sprite.Size().x);
        const float angle = emitter.alignToMotion
                                ? std::atan2(particle.velocity.y, particle.velocity.x) * kRadToDeg + 90
                                : particle.angle;
        painter.DrawSprite(emitter.sprite, {-size / 2, size},
                           {toScreen * Affine::From(particle.position, angle, {1, 1}),
                            particle.color.WithAlpha(particle.color.a * alpha * Opacity(emitter, life))});
    }
}

}  // namespace fenwold
