#pragma once

#include "engine/core/component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace fenwold {

class Rigidbody2D;

/// A solid shape, in world units whatever its object's scale. It belongs to the `Rigidbody2D` on or above its
/// object; without one it stands still where it was switched on. The fields are read when it is enabled.
class Collider2D : public Component {
public:
    Vec2 offset;
    float friction = 0.2f;
    float restitution = 0;
    float density = 1;

    Ref<Rigidbody2D> AttachedRigidbody() const { return _rigidbody; }
    /// Moves on each time the collider leaves the world, which tells a contact from an earlier life.
    int Life() const { return _life; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// `center` and `radians` are in the body's space.
    virtual b2Fixture* AddShape(b2Body& body, Vec2 center, float radians) const = 0;
    b2Fixture* AddFixture(b2Body& body, const b2Shape& shape) const;

private:
    friend class Rigidbody2D;

    void CreateFixture(b2Body& body, const Transform& bodyTransform);
    void DestroyFixture();

    Ref<Rigidbody2D> _rigidbody;
    b2Body* _staticBody = nullptr;
    b2Fixture* _fixture = nullptr;
    int _life = 0;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float circleRadius = 0.5f) : radius(circleRadius) {}

    float radius;

protected:
    b2Fixture* AddShape(b2Body& body, Vec2 center, float radians) const override;
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 boxSize = {1, 1}) : size(boxSize) {}

    Vec2 size;

    /// The upright rectangle around the box, in the world.
    Rect Bounds() const;

protected:
    b2Fixture* AddShape(b2Body& body, Vec2 center, float radians) const override;
};

}  // namespace fenwold
