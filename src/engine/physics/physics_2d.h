#pragma once

#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class b2World;

namespace fenwold {

class Collider2D;

/// The physics world. Contacts reach `Component::OnCollisionEnter` after the step that found them, unless one
/// of the two colliders has been switched off (or gone back to the pool) in between.
class Physics2D {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    /// In units a second squared. It starts at (0, -9.81).
    static void SetGravity(Vec2 gravity);

    /// A collider of those layers that overlaps the circle: of several, the one whose surface is nearest to
    /// the centre, or that the centre lies deepest in.
    static Ref<Collider2D> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());

    /// For the bodies and colliders, and for the benchmarks.
    static b2World& World();

private:
    friend class Engine;

    static void Step();
    static void DeliverContacts();
    static void Notify(Collider2D& collider, Collider2D& other);
};

}  // namespace fenwold
