/*
 * Keeps each Box2D body and its object's transform in agreement. Before a step, a dynamic body
 * whose transform was moved is teleported there, while a kinematic one gets the velocity that
 * carries it there; after the step, awake dynamic bodies write their place back. `_pose` is the
 * last transform that was taken over or written, so a difference from it means that something else
 * moved the object. Drawing blends from `_previousPose` to `_pose`.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "engine/core/active_set.h"
#include "engine/core/game_time.h"
#include "engine/physics/box2d_math.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"

namespace fenwold {
namespace {

// Holds only bodies that are both enabled and simulated, so the loops over it can count on
// `_body`.
ActiveSet<Rigidbody2D> simulatedBodies;

}  // namespace

void Rigidbody2D::OnEnable() {
    b2BodyDef definition;
    definition.type = type == Type::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.angularDamping = angularDamping;
    definition.enabled = _simulated;
    _body = Physics2D::World().CreateBody(&definition);
    // The definition names no place, so the body starts at the origin until this moves it.
    Teleport();
    for (Collider2D* collider : _colliders) collider->CreateFixture(*_body, GetTransform());
    if (_simulated) simulatedBodies.Add(this);
}

void Rigidbody2D::OnDisable() {
    simulatedBodies.Remove(this);
    // Fixtures go before the body that would free them. The colliders stay listed, so the next
    // `OnEnable` gives them new fixtures.
    for (Collider2D* collider : _colliders) collider->DestroyFixture();
    Physics2D::World().DestroyBody(std::exchange(_body, nullptr));
}

void Rigidbody2D::SetSimulated(bool simulated) {
    // Without a body only the flag changes, and `OnEnable` reads it later.
    if (std::exchange(_simulated, simulated) == simulated || !_body) return;
    // An unsimulated body is not kept up to date, so it catches up with the transform before it is
    // enabled.
    Teleport();
    _body->SetEnabled(simulated);
    if (simulated) {
        simulatedBodies.Add(this);
    } else {
        simulatedBodies.Remove(this);
    }
}

Vec2 Rigidbody2D::Velocity() const {
    return _body ? FromBox2D(_body->GetLinearVelocity()) : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (_body) _body->SetLinearVelocity(ToBox2D(velocity));
}

void Rigidbody2D::SetAngularVelocity(float velocity) {
    if (_body) _body->SetAngularVelocity(ToRadians(velocity));
}

Rigidbody2D::Pose Rigidbody2D::TransformPose() const {
    return {GetTransform().Position().XY(), GetTransform().Angle()};
}

void Rigidbody2D::Teleport() {
    // Equal poses leave nothing to blend, so the jump is not drawn as a slide.
    _previousPose = _pose = TransformPose();
    _body->SetTransform(ToBox2D(_pose.position), ToRadians(_pose.angle));
    // Box2D's `SetTransform` does not wake a body, and one left asleep could hang in the air at
    // its new place.
    _body->SetAwake(true);
    // Once a body is no longer simulated, `InterpolateForDrawing` skips it, and an old offset
    // would stay.
    GetTransform().drawOffset = {};
    GetTransform().drawTurn = 0;
}

// By velocity rather than by place, so that the solver hands the motion on to whatever is touched.
void Rigidbody2D::DriveToTransform() {
    const Pose goal = TransformPose();
    // An unmoved transform gives exactly zero, not the small velocity that rounding in the body's
    // position could leave.
    const bool still = goal == _pose;
    // A goal 0.1 units away with a step of 0.02 seconds needs 5 units a second.
    SetVelocity(still ? Vec2{} : (goal.position - FromBox2D(_body->GetPosition())) / Time::kFixedDeltaTime);
    SetAngularVelocity(still ? 0 : (goal.angle - _body->GetAngle() * kRadToDeg) / Time::kFixedDeltaTime);
    _previousPose = std::exchange(_pose, goal);
}

void Rigidbody2D::FollowMovedTransforms() {
    simulatedBodies.ForEach([](Rigidbody2D& body) {
        if (body.type == Type::Dynamic && body.TransformPose() != body._pose) body.Teleport();
    });
}

void Rigidbody2D::BeforeStep() {
    FollowMovedTransforms();
    simulatedBodies.ForEach([](Rigidbody2D& body) {
        if (body.type == Type::Kinematic) body.DriveToTransform();
    });
}

void Rigidbody2D::AfterStep() {
    simulatedBodies.ForEach([](Rigidbody2D& body) {
        if (body.type == Type::Kinematic) return;
        // Set before the check for sleep, so that a body at rest has two equal poses and is drawn
        // without an offset.
        body._previousPose = body._pose;
        if (!body._body->IsAwake()) return;
        // The cap comes after the solver, so it limits the speed carried into the next step, not
        // the move just made.
        if (const Vec2 velocity = body.Velocity(); velocity.y > body.maxRisingSpeed)
            body.SetVelocity({velocity.x, body.maxRisingSpeed});
        Transform& transform = body.GetTransform();
        transform.SetPosition({FromBox2D(body._body->GetPosition()), transform.Position().z});
        transform.SetAngle(body._body->GetAngle() * kRadToDeg);
        // Read back from the transform, so that rounding on the way through it is not taken for a
        // move by `FollowMovedTransforms`.
        body._pose = body.TransformPose();
    });
}

void Rigidbody2D::InterpolateForDrawing() {
    const float behind = 1 - Time::FixedStepFraction();
    simulatedBodies.ForEach([behind](Rigidbody2D& body) {
        // At a fraction of 0.25, `behind` is 0.75: a body that went from x 1 to x 2 is drawn at
        // 1.25.
        body.GetTransform().drawOffset = (body._previousPose.position - body._pose.position) * behind;
        body.GetTransform().drawTurn = (body._previousPose.angle - body._pose.angle) * behind;
    });
}

}  // namespace fenwold
