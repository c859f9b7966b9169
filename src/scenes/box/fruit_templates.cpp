/*
 * Builds the template from which fruits are made: a physics body with a round collider, a picture
 * with a face, and a hidden target mark. `FruitTemplate` sets up the body and hands the pictures
 * to `BuildFace` and `BuildTargetMark`. The face's clips switch its parts on and off by name, so
 * the names in `Blinking` and `Fretting` must match the children `BuildFace` creates.
 */
#include "scenes/box/fruit_templates.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/box/fruit.h"
#include "game/box/fruit_anim.h"
#include "scenes/box/box_layout.h"
#include "studio/constants.h"

namespace fenwold {
namespace {

/// A fruit's pictures are this many radii wide, to leave room for its leaves.
constexpr float kArtPerRadius = 2.56f;

// The layers of one fruit share the same square and centre, so the face lands on the body without
// offsets. A radius of 1 gives a square 2.56 wide.
Transform& AddLayer(Transform& parent, const std::string& name, Sprite sprite, float radius) {
    Transform& object = parent.CreateChild(name);
    object.Add<SpriteRenderer>(sprite, box::kFruit, Vec2{radius, radius} * kArtPerRadius);
    return object;
}

AnimationClip Blinking(float period) {
    constexpr float kBlinkSeconds = 0.14f;
    // With a period of 3.5 the eyes are open until 3.36 and shut for the last 0.14. Both tracks
    // switch at the same moment, so one pair of eyes is always showing.
    const float shut = period - kBlinkSeconds;
    return {period,
            {{"eyes_open", Channel::Active, {{0, 1}, {shut, 0}}},
             {"eyes_closed", Channel::Active, {{0, 0}, {shut, 1}}}}};
}

AnimationClip Fretting(float radius) {
    // The shiver scales with the fruit. The first and last keys are equal, so that the clip can
    // repeat without a jump.
    const float shiver = 0.03f * radius;
    return {0.16f,
            {{"calm", Channel::Active, {{0, 0}}},
             {"worried", Channel::Active, {{0, 1}}},
             {"worried", Channel::X, {{0, -shiver}, {0.08f, shiver}, {0.16f, -shiver}}}}};
}

FruitAnim& BuildFace(Transform& picture, const FruitLook& look) {
    const auto feature = [&](Transform& parent, const std::string& name) -> Transform& {
        return AddLayer(parent, name, Sprite::Load("fruits/face/" + name), look.radius);
    };
    // The cheeks are the parent of both moods and therefore stay visible in either.
    Transform& face = feature(picture, "cheeks");
    Transform& calm = face.CreateChild("calm");
    feature(calm, "eyes_open");
    feature(calm, "eyes_closed").SetActive(false);
    feature(calm, "mouth_happy");
    Transform& worried = face.CreateChild("worried");
    feature(worried, "eyes_worried");
    feature(worried, "mouth_worried");
    worried.SetActive(false);

    FruitAnim& anim = face.Add<FruitAnim>();
    anim.faceSkeleton = face.Add<Animator>();
    // The period depends on the level, so that different kinds do not blink in step: level 3
    // blinks every 4.1 seconds.
    anim.idleAnim = Blinking(3.2f + 0.3f * static_cast<float>(look.level));
    anim.loseAnim = Fretting(look.radius);
    anim.faceSkeleton->Prepare(0, anim.loseAnim);
    return anim;
}

Transform& BuildTargetMark(Transform& fruit, float radius) {
    Transform& mark = AddLayer(fruit, "Target", Sprite::Load("fruits/target"), radius);
    // `AddLayer` puts pictures at the fruits' order; the mark is raised to that of the effects,
    // above neighbouring fruits.
    mark.GetComponent<SpriteRenderer>()->sortingOrder = box::kEffect;
    // One full turn and three pulses in 3 seconds. It ends at -360 degrees and scale 1, which
    // looks the same as the start.
    mark.Add<Animator>().idle = {
        3,
        {{"", Channel::Angle, {{0, 0}, {3, -360, Ease::Linear}}},
         {"",
          Channel::Scale,
          {{0, 1}, {0.5f, 0.86f}, {1, 1}, {1.5f, 0.86f}, {2, 1}, {2.5f, 0.86f}, {3, 1}}}}};
    mark.SetActive(false);
    return mark;
}

}  // namespace

Template<Fruit> FruitTemplate(const FruitLook& look) {
    // `look` is copied into the template, so the caller's need not outlive it.
    return [look](Transform& parent) -> Ref<Fruit> {
        Transform& object = parent.CreateChild("Fruit");
        object.layer = Layer::Fruit;
        Fruit& fruit = object.Add<Fruit>(look.level);
        fruit.leftBound = fruit.rightBound = look.radius;
        fruit.spawnDuration = 0.16f;

        fruit.rb = object.Add<Rigidbody2D>();
        fruit.rb->angularDamping = 0.8f;
        // A shake can pinch a small fruit between two big ones, which would shoot it out of sight.
        fruit.rb->maxRisingSpeed = 7;
        // The density set below makes mass grow with the radius instead of its square: a fruit of
        // radius 2 weighs twice as much as one of radius 1, not four times.
        fruit.col = object.Add<CircleCollider2D>(look.radius);
        fruit.col->friction = 0.2f;
        fruit.col->restitution = 0.1f;
        // Big fruits are light for their size, or they would squeeze the small ones out of the box.
        fruit.col->density = 1 / look.radius;

        // The picture is a child, so scaling or moving `root` leaves the collider as it is.
        fruit.root = AddLayer(object, "Picture", look.body, look.radius);
        fruit.fruitAnim = BuildFace(*fruit.root, look);
        fruit.targetIndicator = BuildTargetMark(object, look.radius);
        return fruit;
    };
}

}  // namespace fenwold
