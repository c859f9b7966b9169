#pragma once

#include <limits>
#include <vector>

#include "engine/core/component.h"

class b2Body;

namespace fenwold {

class Collider2D;

/// Puts an object, with the colliders on and below it, under physics. Each time the object is switched on it
/// gets a new body, at rest. Moving a dynamic body's transform puts the body there.
class Rigidbody2D : public Component {
public:
    enum class Type {
        Dynamic,
        /// Goes where its transform is moved, pushing what is in the way. Move it in the fixed step.
        Kinematic,
    };

    // Read when the object is switched on.
    Type type = Type::Dynamic;
    float angularDamping = 0;

    /// It leaves no step going upwards faster than this, in units a second.
    float maxRisingSpeed = std::numeric_limits<float>::infinity();

    /// While it is off, the body keeps its velocity, touches nothing and follows its transform.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    Vec2 Velocity() const;
    /// Wakes the body, unless the velocity is zero.
    void SetVelocity(Vec2 velocity);
    /// In degrees a second.
    void SetAngularVelocity(float velocity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider2D;
    friend class Engine;
    friend class Physics2D;

    struct Pose {
        Vec2 position;
        float angle = 0;
        bool operator==(const Pose&) const = default;
    };

    static void FollowMovedTransforms();
    static void BeforeStep();
    static void AfterStep();
    static void InterpolateForDrawing();

    Pose TransformPose() const;
    void Teleport();
    void DriveToTransform();

    b2Body* _body = nullptr;
    std::vector<Collider2D*> _colliders;
    Pose _pose;
    Pose _previousPose;
    bool _simulated = true;
};

}  // namespace fenwold
