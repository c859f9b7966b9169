/*
 * Owns the Box2D world, made on first use, and steps and queries it. A step first brings the
 * bodies into line with their transforms, then lets Box2D move them, writes the results back and
 * only then delivers the contacts that the listener queued. Callbacks therefore see transforms
 * that are up to date, and may switch colliders off.
 */
#include "engine/physics/physics_2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/reset_after_run.h"
#include "engine/physics/box2d_math.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace fenwold {
namespace {

constexpr float kEarthGravity = -9.81f;

Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

struct ContactSide {
    Ref<Collider2D> collider;
    int life;

    // `collider` is declared before `life`, so it is already set when the life is read through it.
    explicit ContactSide(b2Fixture& fixture) : collider(ColliderOf(fixture)), life(collider->Life()) {}
    bool IsStillThere() const { return collider && collider->Life() == life; }
};

// Box2D allows no change to its bodies inside a step, so contacts wait here until it is over.
struct ContactQueue : b2ContactListener {
    void BeginContact(b2Contact* contact) override {
        contacts.emplace_back(ContactSide(*contact->GetFixtureA()), ContactSide(*contact->GetFixtureB()));
    }

    std::vector<std::pair<ContactSide, ContactSide>> contacts;
} queue;

struct NearestOverlap : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D& collider = ColliderOf(*fixture);
        // Returning true keeps the query going, here and at the end, so that every candidate is
        // compared.
        if (!layers.Contains(collider.GetSceneObject().layer)) return true;

        b2DistanceInput input;
        input.proxyA.Set(fixture->GetShape(), 0);
        input.proxyB.Set(&center, 1, 0);
        input.transformA = fixture->GetBody()->GetTransform();
        input.transformB.SetIdentity();
        // The radius is left out here and subtracted below, so that a gap can be negative. A
        // centre 0.2 from the middle of a circle of radius 0.5 gives -0.3.
        input.useRadii = false;
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        const float gap = output.distance - fixture->GetShape()->m_radius;
        // `reach` starts as the query's radius and shrinks to the best gap so far, so one test
        // covers both overlap and nearness. With radius 1 and gaps of 0.6, 0.8 and 0.4, the first
        // and third are taken.
        if (gap <= reach) {
            reach = gap;
            nearest = collider;
        }
        return true;
    }

    b2Vec2 center;
    float reach;
    LayerMask layers;
    Ref<Collider2D> nearest;
};

std::unique_ptr<b2World> world;
const ResetAfterRun kReset = ResetAfterRun::Calling([] { world.reset(); });

}  // namespace

b2World& Physics2D::World() {
    if (!world) {
        world = std::make_unique<b2World>(b2Vec2(0, kEarthGravity));
        world->SetContactListener(&queue);
    }
    return *world;
}

void Physics2D::SetGravity(Vec2 gravity) {
    World().SetGravity(ToBox2D(gravity));
}

Ref<Collider2D> Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    // Dynamic bodies moved by their transforms since the last step must be put in place first, or
    // the query would find them where they were.
    Rigidbody2D::FollowMovedTransforms();
    NearestOverlap query;
    query.center = ToBox2D(center);
    query.reach = radius;
    query.layers = layers;
    const Vec2 extent{radius, radius};
    // This picks candidates by their bounding boxes alone; `ReportFixture` measures the real
    // distance.
    World().QueryAABB(&query, {ToBox2D(center - extent), ToBox2D(center + extent)});
    return query.nearest;
}

void Physics2D::Step() {
    // Nothing has asked for the world yet, so there is nothing to move.
    if (!world) return;
    Rigidbody2D::BeforeStep();
    world->Step(Time::kFixedDeltaTime, kVelocityIterations, kPositionIterations);
    Rigidbody2D::AfterStep();
    DeliverContacts();
}

void Physics2D::DeliverContacts() {
    for (const auto& [a, b] : queue.contacts) {
        if (a.IsStillThere() && b.IsStillThere()) Notify(*a.collider, *b.collider);
        // Checked anew, because the first callback may have switched off either collider.
        if (a.IsStillThere() && b.IsStillThere()) Notify(*b.collider, *a.collider);
    }
    // Box2D begins contacts only inside a step, so the callbacks above cannot add to the list
    // while it is being read.
    queue.contacts.clear();
}

void Physics2D::Notify(Collider2D& collider, Collider2D& other) {
    const Ref<Rigidbody2D> body = collider.AttachedRigidbody();
    // With a rigidbody, its object hears of the contact, even if the collider sits on a child.
    const SceneObject& object = body ? body->GetSceneObject() : collider.GetSceneObject();
    const int life = collider.Life();
    // Goes by index and reads the size each time, since a handler may add components. It stops
    // once the collider has left the world.
    for (std::size_t i = 0; i < object.Components().size() && collider.Life() == life; ++i) {
        RunGuarded([&] { object.Components()[i]->OnCollisionEnter(other); });
    }
}

}  // namespace fenwold
