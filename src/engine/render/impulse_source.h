#pragma once

#include "engine/core/component.h"

namespace fenwold {

/// Shakes what the main camera shows. The camera itself stays put, so aiming is not disturbed.
class ImpulseSource : public Component {
public:
    /// The furthest that an impulse of force 1 throws the view, in world units.
    Vec2 amplitude{0.6f, 1};
    float seconds = 0.3f;
    float shakesPerSecond = 14;

    /// Runs on game time. It takes over from an impulse that has become weaker than it.
    void GenerateImpulse(float force);

    /// How far all sources together throw the view now.
    static Vec2 ViewOffset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Age() const;
    float Strength() const;

    float _force = 0;
    double _startTime = 0;
};

}  // namespace fenwold
