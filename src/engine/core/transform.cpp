/*
 * Works out world poses by climbing the parents on each call; nothing is cached. Position, turn
 * and scale combine as flat affine maps, while depth is summed separately. Setters turn a world
 * value into a local one through the parent.
 */
#include "engine/core/transform.h"

#include "engine/core/scene.h"

namespace fenwold {
namespace {

// The roots never move, so the many objects directly under them need no arithmetic.
const Transform* MovableParent(const Transform& transform) {
    const Transform* parent = transform.Parent();
    // A parent that has no parent is a root. For root > A > B this gives A for B and null for A,
    // whose local pose then counts as its world pose.
    return parent && parent->Parent() ? parent : nullptr;
}

}  // namespace

Vec2 Transform::FlatScale() const {
    if (localEulerAngles.x == 0 && localEulerAngles.y == 0) return localScale.XY();
    // A turn of 60 degrees about y halves the width, as its cosine is 0.5; past 90 degrees the
    // sign flips and mirrors the object.
    return {localScale.x * std::cos(localEulerAngles.y * kDegToRad),
            localScale.y * std::cos(localEulerAngles.x * kDegToRad)};
}

float Transform::Depth() const {
    return LocalPosition().z + (Parent() ? Parent()->Depth() : 0);
}

Affine Transform::LocalToParent() const {
    return Affine::From(LocalPosition().XY(), localEulerAngles.z, FlatScale());
}

Affine Transform::DrawnToParent() const {
    return Affine::From(LocalPosition().XY() + drawOffset, localEulerAngles.z + drawTurn, FlatScale());
}

Affine Transform::LocalToWorld() const {
    const Transform* parent = MovableParent(*this);
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return {LocalToWorld().Apply(local.XY()), local.z + Depth()};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return {LocalToWorld().Inverse().Apply(world.XY()), world.z - Depth()};
}

Vec3 Transform::Position() const {
    const Transform* parent = MovableParent(*this);
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = MovableParent(*this);
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

float Transform::Angle() const {
    const Transform* parent = MovableParent(*this);
    // A plain sum that is not wrapped: 270 under a parent at 180 gives 450.
    return localEulerAngles.z + (parent ? parent->Angle() : 0);
}

void Transform::SetAngle(float degrees) {
    const Transform* parent = MovableParent(*this);
    localEulerAngles.z = degrees - (parent ? parent->Angle() : 0);
}

void Transform::Translate(Vec3 offset) {
    // Turned but not scaled: at an angle of 90, an offset of (2, 0) moves the object 2 world units
    // up, whatever its scale.
    SetPosition(Position() + Vec3(Affine::From({}, Angle(), {1, 1}).Apply(offset.XY()), offset.z));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Read before the move, since afterwards both would be measured against the new parent.
    const Vec3 position = Position();
    const float angle = Angle();
    MoveUnder(parent ? *parent : Scene::Root());
    if (!worldPositionStays) return;
    SetPosition(position);
    SetAngle(angle);
}

void Transform::DetachChildren() {
    // A detached child leaves the front, so index 0 is the next one. MoveUnder does nothing for
    // dying objects, and children of the scene's root return to its end; the counter ends the loop
    // in both cases.
    for (int left = ChildCount(); left > 0 && ChildCount() > 0; --left) GetChild(0).SetParent(nullptr);
}

}  // namespace fenwold
