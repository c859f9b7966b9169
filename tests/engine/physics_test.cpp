/*
 * Checks landing, moving floors, frozen bodies, pooled bodies and overlap queries. Balls of radius
 * 0.5 come from the object pool, so the tests also cover bodies that are used again. A Ball counts
 * its contacts and can run a function in the middle of one.
 */
#include "engine/core/object_pool.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

struct Ball : Component {
    int contacts = 0;
    std::function<void()> onContact;

    Rigidbody2D& Body() const { return *GetComponent<Rigidbody2D>(); }
    float Height() const { return GetTransform().Position().y; }
    void OnCollisionEnter(Collider2D&) override {
        ++contacts;
        if (onContact) onContact();
    }
};

class PhysicsTest : public EngineTest {
protected:
    Ref<Ball> Spawn(Vec3 position) { return ObjectPool::Spawn(_ball, position); }

    const Template<Ball> _ball = [](Transform& parent) {
        Transform& object = parent.CreateChild();
        object.Add<CircleCollider2D>(0.5f);
        object.Add<Rigidbody2D>();
        return Ref(object.Add<Ball>());
    };
};

TEST_F(PhysicsTest, ABallLandsOnceAndRidesAFloorThatMoves) {
    Transform& floor = Scene::Root().CreateChild();
    Lifecycle::Build([&] {
        floor.Add<Rigidbody2D>().type = Rigidbody2D::Type::Kinematic;
        // The box is 2 high and shifted down by 1, so its top lies exactly at the floor's own
        // height. A ball at rest therefore has its centre 0.5 above the floor.
        floor.CreateChild().Add<BoxCollider2D>(Vec2{10, 2}).offset = {0, -1};
    });
    const Ref<Ball> ball = Spawn({0, 2});
    Seconds(3);
    EXPECT_NEAR(ball->Height(), 0.5, 0.03);
    EXPECT_EQ(ball->contacts, 1);

    // Moves the floor in step with the physics, so the ball is carried along: 3 + 0.5 = 3.5.
    Tweens::LocalMove(floor, {0, 3}, 2).SetFixedUpdate();
    Seconds(3);
    EXPECT_NEAR(ball->Height(), 3.5, 0.03);
}

TEST_F(PhysicsTest, ABodyThatIsNotSimulatedFreezesAndKeepsItsVelocity) {
    const Ref<Ball> ball = Spawn({0, 0});
    ball->Body().SetVelocity({3, 0});
    ball->Body().SetSimulated(false);
    Seconds(1);
    EXPECT_EQ(ball->GetTransform().Position(), Vec3());

    // A move made while the body is frozen becomes its new start. With the kept velocity of 3, one
    // second leads from 10 to 13.
    ball->GetTransform().SetPosition({10, 0});
    ball->Body().SetSimulated(true);
    Seconds(1);
    EXPECT_NEAR(ball->GetTransform().Position().x, 13, 1e-3);
}

TEST_F(PhysicsTest, AReusedObjectStartsAtRestAndGetsNoContactFromItsEarlierLife) {
    const Ref<Ball> middle = Spawn({0, 0});
    // At a distance of 0.9 each neighbour overlaps the middle ball, as two radii make 1, so one
    // step finds three contacts.
    for (const Vec3 neighbour : {Vec3(-0.9f, 0), Vec3(0.9f, 0), Vec3(0, 0.9f)}) Spawn(neighbour);
    middle->Body().SetVelocity({1, 1});
    // The first contact returns the ball to the pool and takes it out again elsewhere. The other
    // two contacts belong to the earlier life and must not be counted.
    middle->onContact = [&] {
        ObjectPool::Despawn(middle->GetSceneObject());
        EXPECT_EQ(Spawn({50, 50}), middle);
    };
    Frames();
    EXPECT_EQ(middle->contacts, 1);
    EXPECT_EQ(middle->Body().Velocity(), Vec2());
}

TEST_F(PhysicsTest, AnOverlapFindsTheNearestColliderOfItsLayers) {
    const Ref<Ball> left = Spawn({0, 0}), right = Spawn({1.1f, 0});
    const int layer = right->GetSceneObject().layer = Layers::IndexOf("Marked");
    // The circle reaches from 0.25 to 0.65 and touches both balls, whose edges are at 0.5 and 0.6.
    // Its centre lies inside the left one, which is therefore nearest.
    EXPECT_EQ(Physics2D::OverlapCircle({0.45f, 0}, 0.2f), left->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle({0.45f, 0}, 0.2f, LayerMask::Of(layer)),
              right->GetComponent<Collider2D>());
    // The bounding boxes overlap here, but the centres are about 0.78 apart and the radii make
    // only 0.7.
    EXPECT_FALSE(Physics2D::OverlapCircle({-0.55f, 0.55f}, 0.2f));
}

}  // namespace
}  // namespace fenwold
