/*
 * Builds the box under one root and wires its parts together. BuildBox makes the camera, crate,
 * fruits and dropper before the parts that take references to them. From then on much of the
 * traffic goes through BoxChannels: a useBooster signal starts a booster, and the start and end
 * signals hide the claw and bring it back. The controller's play-ended flag decides whether the
 * claw may return.
 */
#include "scenes/box/box_parts.h"

#include "ads/gameplay_inter_controller.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/impulse_source.h"
#include "engine/render/sprite_warmer.h"
#include "engine/render/virtual_camera.h"
#include "game/booster/booster_controller.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/box/fruit_spawner.h"
#include "game/combo/camera_controller.h"
#include "game/config/config_manager.h"
#include "game/loading/loading_manager.h"
#include "scenes/box/box_channels.h"
#include "scenes/box/box_layout.h"
#include "scenes/kit/kit.h"
#include "studio/constants.h"

namespace fenwold {
namespace {

constexpr Vec2 kGravity{0, -20};

CameraController& BuildCamera(Transform& root) {
    Transform& object = root.CreateChild("Camera");
    object.SetLocalPosition({0, box::kViewCentreY});
    Camera& camera = object.Add<Camera>();
    camera.background = kit::kSky;
    camera.lowestSortingOrder = box::kRail;

    CameraController& controller = object.Add<CameraController>();
    controller.vCam = object.Add<VirtualCamera>();
    controller.impulseSource = object.Add<ImpulseSource>();
    controller.widthUnit = box::kLeastView.x;
    // Half the height, 19.2 / 2 = 9.6, so around the centre at 4.5 the least view runs from y =
    // -5.1 to 14.1.
    controller.minOrthoSize = box::kLeastView.y / 2;
    // The shake booster zooms back to the size it started from, though the window may have changed meanwhile.
    BoxChannels::Get().endUsingBooster->Listen(object, {&controller, &CameraController::FitToScreen});
    return controller;
}

FruitManager& BuildFruitManager(Transform& root) {
    FruitManager& fruits = root.CreateChild("Fruits").Add<FruitManager>();
    fruits.onAddScore = BoxChannels::Get().addScore;
    fruits.onFruitMerged = BoxChannels::Get().fruitMerged;
    return fruits;
}

/// Has every fruit's art ready before the merge that first shows it.
void WarmFruitArt(Transform& root) {
    Transform& object = root.CreateChild("Warmer");
    SpriteWarmer& warmer = object.Add<SpriteWarmer>();
    // Switched off, so that the samples never wake.
    Transform& samples = object.CreateChild("Samples");
    samples.SetActive(false);
    for (const FruitConfig& config : ConfigManager::Instance()->gameCfg.fruitConfigGroup.fruitConfigs) {
        config.fruit.Instantiate(samples);
    }
    // The sprites must be collected before the samples go; nothing else here needs the samples.
    warmer.AddSpritesOf(samples);
    samples.Destroy();
}

// The controller is handed the start and end signals, and the listeners below answer them for the
// claw.
void BuildBoosters(Transform& root, FruitSpawner& spawner, Animator& crate, CameraController& camera) {
    const BoxChannels& channels = BoxChannels::Get();
    Transform& object = root.CreateChild("Boosters");
    BoosterController& boosters = object.Add<BoosterController>();
    boosters.fruitSpawner = spawner;
    boosters.fruitLayer = LayerMask::Of(Layer::Fruit);
    boosters.boxAnimator = crate;
    boosters.vCam = camera.vCam;
    boosters.onStartUsingBooster = channels.startUsingBooster;
    boosters.onEndUsingBooster = channels.endUsingBooster;
    boosters.onFruitMerged = channels.fruitMerged;
    boosters.onAddScore = channels.addScore;

    const auto starts = [&](BoosterType type, void (BoosterController::*start)()) {
        // The channels outlast the scene, so the listener goes in with an object of this scene.
        channels.useBooster.at(type)->Listen(object, {&boosters, start});
    };
    starts(BoosterType::RemoveSmallFruit, &BoosterController::RemoveSmallFruits);
    starts(BoosterType::RemoveOneFruit, &BoosterController::StartRemoveOneFruit);
    starts(BoosterType::UpgradeOneFruit, &BoosterController::StartUpgradeOneFruit);
    starts(BoosterType::Shake, &BoosterController::Shake);

    const auto bringClawBack = [&boosters] {
        // A booster can finish after the game is over, and the claw must then stay away.
        if (!boosters.HasPlayEnded()) boosters.fruitSpawner->Show();
    };
    channels.startUsingBooster->Listen(object, {&spawner, &FruitSpawner::Hide});
    channels.endUsingBooster->Listen(object, {&boosters, bringClawBack});

    // Shared by two endings: the game over and the leaving of the scene.
    const Action endPlay{&boosters, [&boosters] { boosters.SetPlayEnded(true); }};
    // Heard after the dropper has brought the claw back: play that resumes with a tap mode still waiting
    // keeps it out of the way until the tap.
    const auto resumePlay = [&boosters] {
        // Without this, the flag from an earlier game over would keep the claw from coming back
        // after each later booster.
        boosters.SetPlayEnded(false);
        if (boosters.IsUsingBooster()) boosters.fruitSpawner->Hide();
    };
    channels.gameStart->Listen(object, {&boosters, resumePlay});
    channels.gameOver->Listen(object, endPlay);
    // The old scene runs on behind the loading screen, so a booster that ends there must not show
    // the claw either.
    LoadingManager::Instance()->OnLeaveScene.AddListener(endPlay);
}

}  // namespace

BoxParts BuildBox(Transform& root) {
    Physics2D::SetGravity(kGravity);
    kit::Shore(kit::Backdrop(root));
    CameraController& camera = BuildCamera(root);
    Animator& crate = box::BuildCrate(root);
    FruitManager& fruits = BuildFruitManager(root);
    FruitSpawner& spawner = box::BuildDropper(root, fruits);
    // A child of the crate, so it moves along when the crate does.
    WarningLine& warningLine = box::BuildWarningLine(crate.GetTransform(), fruits);
    box::BuildCombos(root, camera);
    // Comes after BuildDropper, for the spawner and so that the dropper hears gameStart before
    // resumePlay does.
    BuildBoosters(root, spawner, crate, camera);
    WarmFruitArt(root);
    root.CreateChild("AdTriggers").Add<GameplayInterController>();
    return {fruits, spawner, warningLine};
}

}  // namespace fenwold
