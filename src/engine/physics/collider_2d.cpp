/*
 * Gives an enabled collider its Box2D fixture, on the body of its `Rigidbody2D` or else on a
 * static body of its own. Collider and rigidbody may be enabled in either order: the collider
 * registers itself, and whichever comes second has the fixture made. `CreateFixture` works out the
 * place in the body's space, and `AddShape` supplies the shape.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include "engine/physics/box2d_math.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace fenwold {
namespace {

Affine Unscaled(const Transform& transform) {
    return Affine::From(transform.Position().XY(), transform.Angle(), {1, 1});
}

}  // namespace

void Collider2D::OnEnable() {
    _rigidbody = GetSceneObject().GetComponentInParent<Rigidbody2D>();
    if (_rigidbody) {
        _rigidbody->_colliders.push_back(this);
        // Otherwise the body is still to be made, and asks for the fixture then.
        if (_rigidbody->_body) CreateFixture(*_rigidbody->_body, _rigidbody->GetTransform());
        return;
    }
    b2BodyDef definition;
    definition.position = ToBox2D(GetTransform().Position().XY());
    definition.angle = ToRadians(GetTransform().Angle());
    _staticBody = Physics2D::World().CreateBody(&definition);
    CreateFixture(*_staticBody, GetTransform());
}

void Collider2D::OnDisable() {
    // The fixture goes before the static body, because Box2D frees a body's fixtures with it and
    // `_fixture` would be left dangling.
    DestroyFixture();
    if (_rigidbody) std::erase(_rigidbody->_colliders, this);
    if (_staticBody) Physics2D::World().DestroyBody(std::exchange(_staticBody, nullptr));
}

void Collider2D::CreateFixture(b2Body& body, const Transform& bodyTransform) {
    const Transform& own = GetTransform();
    // From the collider's space through the world into the body's. With the body at (2, 0) turned
    // by 90 degrees and the collider at (2, 3), a zero offset becomes (3, 0).
    const Vec2 center =
        &own == &bodyTransform ? offset : (Unscaled(bodyTransform).Inverse() * Unscaled(own)).Apply(offset);
    _fixture = AddShape(body, center, ToRadians(own.Angle() - bodyTransform.Angle()));
}

void Collider2D::DestroyFixture() {
    // Counts even when there is no fixture left; contacts compare lives only for equality, so
    // skipped numbers do no harm.
    ++_life;
    if (b2Fixture* fixture = std::exchange(_fixture, nullptr)) fixture->GetBody()->DestroyFixture(fixture);
}

b2Fixture* Collider2D::AddFixture(b2Body& body, const b2Shape& shape) const {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = friction;
    definition.restitution = restitution;
    definition.density = density;
    // The way back from a fixture to its collider, for contacts and queries.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    return body.CreateFixture(&definition);
}

b2Fixture* CircleCollider2D::AddShape(b2Body& body, Vec2 center, float /*radians*/) const {
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    circle.m_radius = radius;
    return AddFixture(body, circle);
}

b2Fixture* BoxCollider2D::AddShape(b2Body& body, Vec2 center, float radians) const {
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2, ToBox2D(center), radians);
    return AddFixture(body, box);
}

Rect BoxCollider2D::Bounds() const {
    const Affine pose = Unscaled(GetTransform());
    // Each axis adds the share of both sides that falls on it: a 1x1 box at 45 degrees is about
    // 1.41 wide and high.
    const Vec2 extent{std::abs(pose.xAxis.x) * size.x + std::abs(pose.yAxis.x) * size.y,
                      std::abs(pose.xAxis.y) * size.x + std::abs(pose.yAxis.y) * size.y};
    return {pose.Apply(offset) - extent / 2, extent};
}

}  // namespace fenwold
