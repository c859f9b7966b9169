/*
 * Builds the claw that carries and drops fruits, the rail it hangs from and the bubble showing the
 * next fruit. `FruitSpawner` is the hub: it sits on the claw and receives the spawn point,
 * guideline, finger animator and next-fruit icon from the helpers. Game channels then show or hide
 * it. The clips find the fingers by name, so the names given in `BuildClaw` and those in
 * `Spreading` must agree.
 */
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_warmer.h"
#include "game/box/claw_grip.h"
#include "game/box/fruit_manager.h"
#include "game/box/fruit_spawner.h"
#include "game/box/guideline.h"
#include "game/config/config_manager.h"
#include "scenes/box/box_channels.h"
#include "scenes/box/box_layout.h"
#include "scenes/box/box_parts.h"
#include "scenes/box/play_hud.h"
#include "scenes/kit/kit.h"
#include "studio/constants.h"

namespace fenwold::box {
namespace {

// Within the claw, which holds its fruit at `kFruit`.
constexpr int kFingerOrder = 1;
// Above the fingers, so that the head covers their upper ends.
constexpr int kHeadOrder = 2;

/// Turns both fingers outwards from their grip.
AnimationClip Spreading(float fromDegrees, float toDegrees, float seconds) {
    // The same keys serve both fingers: the left one hangs from a mirrored parent, which turns an
    // equal angle into an opposite one.
    const std::vector<AnimationKey> keys{{0, fromDegrees}, {seconds, toDegrees, Ease::OutBack}};
    return {seconds, {{"LeftFinger", Channel::Angle, keys}, {"RightFinger", Channel::Angle, keys}}};
}

void BuildClaw(Transform& claw, FruitSpawner& spawner) {
    ClawGrip& grip = claw.Add<ClawGrip>();
    grip.fruitSpawner = spawner;
    grip.closedRadius = 0.34f;
    grip.degreesPerUnit = 63;
    grip.degreesPerSecond = 400;
    for (const float side : {-1.0f, 1.0f}) {
        Transform& mirror = claw.CreateChild("Knuckle");
        mirror.SetLocalPosition({side * 0.2f, 12.1f});
        // A scale of -1 flips the left finger's picture and its direction of rotation, so one
        // sprite and one angle do for both sides.
        mirror.localScale.x = side;
        Transform& hinge = mirror.CreateChild("Hinge");
        AddArt(hinge, "box/claw_finger", {}, kFingerOrder).GetSceneObject().name =
            side < 0 ? "LeftFinger" : "RightFinger";
        // The grip gets the hinge, while the animator's clips turn the finger inside it. The two
        // angles add up instead of overwriting each other.
        grip.hinges.emplace_back(hinge);
    }
    AddArt(claw, "box/claw_head", {0, kRailY}, kHeadOrder);

    constexpr float kOpenDegrees = 28;
    spawner.pickerAnimator = claw.Add<Animator>();
    spawner.pickerAnimator->clock = Animator::Clock::Real;
    // Opening swings the fingers from 0 to 28 degrees in 0.14 seconds, and closing takes them back
    // in 0.22. The second clip must start where the first ends, or the fingers would jump.
    spawner.pickerAnimator->DefineBool(AnimatorParam::Open, Spreading(0, kOpenDegrees, 0.14f),
                                       Spreading(kOpenDegrees, 0, 0.22f));
}

Transform& BuildGuideline(Transform& claw, FruitManager& fruits) {
    Transform& object = claw.CreateChild("Guideline");
    object.SetLocalPosition({0, kHeldFruitY});
    Guideline& guideline = object.Add<Guideline>();
    guideline.fruitManager = fruits;
    guideline.sortingOrder = kGuideline;
    guideline.dot = Sprite::Load("box/guide_dot");
    guideline.dotSize = 0.16f;
    guideline.spacing = 0.3f;
    // Starts switched off; the spawner gets the object itself, through which it can be switched
    // on.
    object.SetActive(false);
    return object;
}

void BuildNextBubble(Transform& root, FruitSpawner& spawner) {
    const kit::Area canvas = kit::SceneCanvas(root, "NextFruit");
    const kit::Area bubble = TopBar(canvas).Group("Bubble", kNextBubbleAt, {160, 160});
    bubble.Icon("box/next_bubble", {}, 132);
    constexpr float kIconSize = 100;
    spawner.nextFruitIcon = bubble.Icon("", {0, -4}, kIconSize);
    // Makes an icon for each spawnable kind at the size of the real one, under the parent the
    // warmer passes in.
    bubble.Add<GraphicWarmer>().Add([](RectTransform& parent) {
        const FruitConfigGroup& fruits = ConfigManager::Instance()->gameCfg.fruitConfigGroup;
        for (const WeightedFruitData& kind : fruits.spawnableFruits)
            kit::Area(parent).Icon("", {}, kIconSize)->sprite = fruits.RequireFruit(kind.level).icon;
    });
    kit::Bob(spawner.nextFruitIcon->GetTransform(), 4, 2.2f);
    bubble.Caption("Next", {0, 60}, kit::kHudText.Sized(36), 160);
    spawner.nextFruitCanvas = canvas.GetRect().GetComponent<Canvas>();
}

}  // namespace

FruitSpawner& BuildDropper(Transform& root, FruitManager& fruits) {
    AddArt(root, "box/rail", {0, kRailY}, kRail);

    Transform& claw = root.CreateChild("Claw");
    FruitSpawner& spawner = claw.Add<FruitSpawner>();
    // These limits are the inner faces of the crate's walls: a wall's centre lies half its
    // thickness beyond `kWidth / 2`.
    spawner.minXPos = -kWidth / 2;
    spawner.maxXPos = kWidth / 2;
    spawner.sortingGroup = claw.Add<SortingGroup>();
    spawner.sortingGroup->sortingOrder = FruitSpawner::kShownOrder;
    spawner.spawnPoint = claw.CreateChild("SpawnPoint");
    // The guideline starts at this same height, and both are children of the claw, so they move
    // sideways with it.
    spawner.spawnPoint->SetLocalPosition({0, kHeldFruitY});
    spawner.guideline = BuildGuideline(claw, fruits);
    BuildClaw(claw, spawner);
    BuildNextBubble(root, spawner);

    const BoxChannels& channels = BoxChannels::Get();
    // The claw shows when a game starts or the drag tutorial needs it.
    for (const auto& needed : {channels.gameStart, channels.startDragTut}) {
        needed->Listen(claw, {&spawner, &FruitSpawner::Show});
    }
    // It hides when the game is over or another tutorial step begins.
    for (const auto& inTheWay : {channels.gameOver, channels.startTut}) {
        inTheWay->Listen(claw, {&spawner, &FruitSpawner::Hide});
    }
    return spawner;
}

}  // namespace fenwold::box
