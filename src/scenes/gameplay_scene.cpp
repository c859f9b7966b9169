/*
 * Puts together the scene of a normal game: the box with its parts, a second camera, the
 * controller, the save component and the panels to warm. BuildBox runs first, because the
 * controller and the save component are both handed its parts. Events travel through the shared
 * BoxChannels: the controller is given the channels for start, game over and score, and listens to
 * others for requests.
 */
#include "scenes/gameplay_scene.h"

#include "engine/render/camera.h"
#include "game/audio/audio_assistant.h"
#include "game/box/fruit_manager.h"
#include "game/box/fruit_spawner.h"
#include "game/box/gameplay_controller.h"
#include "game/box/gameplay_data_controller.h"
#include "game/box/warning_line.h"
#include "scenes/box/box_channels.h"
#include "scenes/box/box_layout.h"
#include "scenes/box/box_parts.h"
#include "scenes/kit/palette.h"
#include "scenes/panel_warming.h"

namespace fenwold {
namespace {

/// Sees the crate and the fruits that stick out of it.
Camera& BuildPictureCamera(Transform& root) {
    Transform& object = root.CreateChild("PictureCamera");
    // With the size counted as half the view's height, the camera sees from 5.45 - 6.5 = -1.05 up
    // to 11.95. Change the two numbers together to keep the floor in view.
    object.SetLocalPosition({0, 5.45f});
    Camera& camera = object.Add<Camera>();
    camera.isMain = false;
    camera.SetOrthographicSize(6.5f);
    camera.background = Lerp(kit::kSky, kit::kWhite, 0.35f);
    // Whatever sorts below the shadow is left out of the picture, and the plain background colour
    // shows there instead.
    camera.lowestSortingOrder = box::kShadow;
    return camera;
}

}  // namespace

void BuildGameplayScene(Transform& root) {
    const BoxChannels& channels = BoxChannels::Get();
    const BoxParts parts = BuildBox(root);

    Transform& object = root.CreateChild("Game");
    GameplayController& game = object.Add<GameplayController>();
    game.fruitManager = parts.fruitManager;
    game.fruitSpawner = parts.fruitSpawner;
    game.warningLine = parts.warningLine;
    game.boxRenderCam = BuildPictureCamera(root);
    // A fruit half sunk into a wall is pushed back in, and one that is far above still falls in.
    game.boxInside = {{-box::kWidth / 2 - 0.5f, -0.5f}, {box::kWidth + 1, INFINITY}};
    game.gameOverContinueOffset = -3.5f;
    game.onGameStart = channels.gameStart;
    game.onGameOver = channels.gameOver;
    game.onScoreUpdate = channels.scoreUpdate;
    // Whoever raises these channels reaches the controller without knowing it. `object` is passed
    // as the listener because it holds the component that each handler points to.
    channels.addScore->Listen(object, {&game, &GameplayController::AddScore});
    channels.gameOverContinue->Listen(object, {&game, &GameplayController::GameOverContinue});
    // This is the channel given to `onGameOver` above, so the sound follows the event itself and
    // the controller need not play it.
    channels.gameOver->Listen(object, {&game, [] { AudioAssistant::Shot(TypeSound::GameOver); }});

    // Shares the controller's fruit manager and spawner, so it works on the very fruits in play.
    GameplayDataController& boxSave = object.Add<GameplayDataController>();
    boxSave.fruitManager = parts.fruitManager;
    boxSave.fruitSpawner = parts.fruitSpawner;
    channels.useBooster.at(BoosterType::Shake)
        ->Listen(object, {&boxSave, &GameplayDataController::KeepMomentBeforeShake});

    using enum UiPanelType;
    WarmPanels(root,
               {PlayScreen, PopupTutorial, PopupUseBooster, PopupSetting, PopupContinue, PopupGameOver});
}

}  // namespace fenwold
