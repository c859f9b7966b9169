/*
 * Runs a game from its start to its loss. Init restores a stored box and starts play, and from
 * then on each landing tests for the loss and the warning. A loss freezes the box, takes its
 * picture and shows a popup, which offers to continue if the game has not been continued yet.
 * `_isPlaying` gates aiming and the loss test, while `_hasLeft` makes late calls from popups and
 * score events do nothing.
 */
#include "game/box/gameplay_controller.h"

#include "engine/core/device.h"
#include "engine/core/game_time.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_assistant.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/box/fruit_spawner.h"
#include "game/box/warning_line.h"
#include "game/game_manager.h"
#include "game/loading/loading_manager.h"
#include "game/ui/popup_continue.h"
#include "game/ui/popup_game_over.h"
#include "game/ui/popup_tutorial.h"
#include "services/analytic_manager.h"
#include "services/in_app_review_manager.h"
#include "studio/events/event_global_manager.h"
#include "studio/utils/yielders.h"

namespace fenwold {
namespace {

constexpr float kSecondsToFreeze = 1;
constexpr float kSecondsFrozen = 1;
constexpr float kResumeRealSeconds = 0.1f;
constexpr int kPicturePixels = 512;

}  // namespace

void GameplayController::OnEnable() {
    // The last listener is heard first, so a landing tests for the loss before the warning.
    Evm()->onFruitFall.AddListener({this, &GameplayController::CheckWarning});
    Evm()->onFruitFall.AddListener({this, &GameplayController::CheckLose});
}

void GameplayController::OnDisable() {
    // On shutdown the event manager may be gone first, and there is then no listener to remove.
    if (!EventGlobalManager::HasInstance()) return;
    Evm()->onFruitFall.RemoveListener({this, &GameplayController::CheckWarning});
    Evm()->onFruitFall.RemoveListener({this, &GameplayController::CheckLose});
}

void GameplayController::Init() {
    // Comes before the checks below, which need the restored fruits in the box.
    if (Gm()->Data().gameplay.isPlaying) RestoreBox();
    _isInited = true;
    LoadingManager::Instance()->OnLeaveScene.AddListener({this, &GameplayController::Leave});

    fruitSpawner->canControl.Add({this, &GameplayController::IsPlaying});
    fruitSpawner->SpawnCurrentFruit();
    warningLine->Init();
    StartGame();
    CheckWarning();
    // Has to follow StartGame, since it does nothing unless the game is being played. A restored
    // box may be lost already.
    CheckLose();
    if (Gm()->Data().user.showTut) PopupTutorial::Show();
    _isContinued = false;
    _timeStart = Time::GameTime();
}

void GameplayController::RestoreBox() {
    for (const FruitData& stored : Gm()->Data().gameplay.fruits) {
        // A fruit stored outside the box is dropped from the game instead of restored.
        if (!boxInside.Contains(stored.GetPos().XY())) continue;
        const Ref<Fruit> fruit = fruitManager->SpawnFruit(stored.level, stored.GetPos(), false);
        if (fruit) fruit->GetTransform().SetRotation(stored.GetRot());
    }
}

void GameplayController::StartGame() {
    _isPlaying = true;
    onGameStart->RaiseEvent();
}

double GameplayController::PlayTime() const {
    return Time::GameTime() - _timeStart;
}

void GameplayController::AddScore(int score) {
    if (_hasLeft) return;
    GameData& data = Gm()->Data();
    data.gameplay.score = SaturatingAdd(data.gameplay.score, score);
    // Only a higher score counts as a record: with a best of 100, reaching 100 changes nothing,
    // while 105 raises the best and sets the flag.
    if (data.user.highScore < data.gameplay.score) {
        data.user.highScore = data.gameplay.score;
        data.gameplay.isNewHighScore = true;
    }
    onScoreUpdate->RaiseEvent();
}

void GameplayController::CheckWarning() {
    warningLine->CheckWarning();
}

void GameplayController::CheckLose() {
    if (!_isPlaying || !warningLine->CheckLose()) return;
    // Cleared before the routine starts, because fruits go on landing until the freeze and would
    // otherwise start a second game over.
    _isPlaying = false;
    StartRoutine(GameOverRoutine());
}

void GameplayController::Test() {
    StartRoutine(GameOverRoutine());
}

Routine GameplayController::GameOverRoutine() {
    onGameOver->RaiseEvent();
    if (InAppReviewManager::Instance()->CanShowRate()) InAppReviewManager::Instance()->Request();
    co_await Yielders::Get(kSecondsToFreeze);

    for (const Ref<Fruit>& fruit : fruitManager->Fruits()) fruit->DisablePhysic();
    Device::PlayHaptic(HapticPreset::MediumImpact);
    co_await Yielders::Get(kSecondsFrozen);

    // Rendered after the freeze, so the picture shows the pile at rest as the player sees it.
    ShowResult(boxRenderCam->Render(kPicturePixels, kPicturePixels));
}

void GameplayController::ShowResult(const Picture& box) {
    AnalyticManager::LogLevelLose(Gm()->Data().user.Level(), GameMode::Normal, PlayTime(), "BoxFull");
    if (_isContinued) {
        PopupGameOver::Show(box);
        return;
    }
    // Holds its own copy of the picture, since the refusal may come long after this method and its
    // reference have ended.
    const auto onRefuse = [this, box] {
        if (!_hasLeft) PopupGameOver::Show(box);
    };
    PopupContinue::Show({this, onRefuse});
}

void GameplayController::GameOverContinue() {
    if (_hasLeft) return;
    for (const Ref<Fruit>& fruit : fruitManager->Fruits()) fruit->EnablePhysic();
    // With the line at 3 and an offset of -1, every fruit centred above 2 bursts, which makes room
    // to go on.
    fruitManager->RemoveFruitsAbove(warningLine->Line().Position().y + gameOverContinueOffset);
    AudioAssistant::Shot(TypeSound::FruitDisappear);
    _isContinued = true;
    // Aiming and the loss test stay off until this call sets `_isPlaying` again.
    Tweens::DelayedCall(*this, kResumeRealSeconds, {this, &GameplayController::StartGame});
}

void GameplayController::Leave() {
    _hasLeft = true;
    _isPlaying = false;
    // Ends a game over in progress, and the next line a pending resume, so neither acts on a game
    // that has been left.
    StopAllRoutines();
    Tweens::Kill(*this);
}

}  // namespace fenwold
