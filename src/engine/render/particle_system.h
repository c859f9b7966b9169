#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace fenwold {

/// Each particle draws its own value from the range.
struct FloatRange {
    float min = 0;
    float max = 0;
};

/// One kind of particle. Lengths are in the units of the system's object, angles in degrees from the right.
struct ParticleEmitter {
    Sprite sprite;
    /// Each particle takes one of them.
    std::vector<Color> colors{Color{}};

    /// Seconds from `Play` to the burst and to the start of the steady emission.
    float delay = 0;
    int burst = 0;
    /// Particles a second, for the system's duration.
    float rate = 0;

    FloatRange lifetime{0.5f, 0.5f};
    /// A particle starts this far from the centre in its direction, and flies on that way (inwards if the
    /// speed is negative).
    FloatRange radius;
    FloatRange direction{0, 360};
    FloatRange speed;
    /// The size of a box over which the starting points are scattered besides.
    Vec2 area;
    /// Downwards.
    float gravity = 0;
    /// How quickly speed is lost, per second.
    float drag = 0;

    FloatRange size{1, 1};
    /// The size at the end of life, as a multiple of the first; most of the change comes early.
    float endScale = 1;
    FloatRange angle;
    FloatRange spin;
    /// Turns the sprite's top to where the particle came from, like a drop's tail.
    bool alignToMotion = false;
    /// The shares of its life over which a particle appears and disappears.
    float fadeIn = 0;
    float fadeOut = 0.4f;
};

/// An effect made of tinted sprites, which move with its object. Cameras draw it in the world; on a rectangle
/// of the interface its canvas does.
class ParticleSystem : public Renderer {
public:
    std::vector<ParticleEmitter> emitters;
    /// Seconds of steady emission.
    float duration = 0;
    /// Starts again after each `duration`.
    bool loop = false;
    bool playOnEnable = true;
    bool useUnscaledTime = false;
    /// Emission has ended and the last particle has died. Not called when the object is switched off.
    Action onStopped;

    /// Emits from the start. Particles that are alive stay.
    void Play();
    /// Ends emission and lets the particles live out their time.
    void Stop();
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(Painter& painter, const Affine& toScreen) const override { Draw(painter, toScreen, 1); }
    void Draw(Painter& painter, const Affine& toScreen, float alpha) const;

    /// The particles' step of a frame.
    static void AdvanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        std::size_t emitter;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age;
    };

    void Advance(float seconds);
    void EmitUntil(float time);
    void Emit(std::size_t emitterIndex);

    std::vector<Particle> _particles;
    RandomGenerator _random;
    float _time = 0;
    bool _isEmitting = false;
    bool _isPlaying = false;
};

}  // namespace fenwold
