/*
 * Runs a challenge level from Init through StartGame to a win or a loss, with a way to continue
 * after a loss. `_isPlaying` gates the outcome: EndPlay clears it before a popup opens, so later
 * landings or a timeout still waiting cannot end the level twice. A landed fruit triggers the loss
 * check, while a timeout goes through a routine that first lets collecting and the win check
 * finish.
 */
#include "features/challenge/challenge_controller.h"

#include "engine/core/game_time.h"
#include "features/challenge/challenge_play_screen.h"
#include "features/challenge/challenge_target_manager.h"
#include "features/challenge/popup_challenge_lose.h"
#include "features/challenge/popup_challenge_win.h"
#include "game/audio/audio_assistant.h"
#include "game/box/fruit_manager.h"
#include "game/box/fruit_spawner.h"
#include "game/box/warning_line.h"
#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "game/loading/loading_manager.h"
#include "services/analytic_manager.h"
#include "studio/events/event_global_manager.h"
#include "studio/utils/yielders.h"

namespace fenwold {
namespace {

constexpr float kTimeOutGraceSeconds = 0.5f;
constexpr float kResumeSeconds = 0.5f;

}  // namespace

void ChallengeController::OnEnable() {
    // The last listener is heard first, so a landing tests for the loss before the warning.
    Evm()->onFruitFall.AddListener({this, &ChallengeController::CheckWarning});
    Evm()->onFruitFall.AddListener({this, &ChallengeController::CheckLose});
}

void ChallengeController::OnDisable() {
    // On shutdown the event manager may already be gone, and then there is nothing to unsubscribe
    // from.
    if (!EventGlobalManager::HasInstance()) return;
    Evm()->onFruitFall.RemoveListener({this, &ChallengeController::CheckWarning});
    Evm()->onFruitFall.RemoveListener({this, &ChallengeController::CheckLose});
}

void ChallengeController::Init() {
    LoadingManager::Instance()->OnLeaveScene.AddListener({this, &ChallengeController::Leave});
    fruitSpawner->canControl.Add({this, &ChallengeController::AllowsAiming});
    fruitSpawner->SpawnCurrentFruit();
    warningLine->Init();
    CheckWarning();
    // Leave can stop the timeout routine before it clears this flag, which would then block later
    // timeouts.
    _waitForTimeout = false;
    _isContinued = false;
    _timeStart = Time::GameTime();
}

void ChallengeController::StartGame() {
    _isPlaying = true;
    onGameStart->RaiseEvent();
}

// Counted from Init rather than StartGame, and not restarted by a continue.
double ChallengeController::PlayTime() const {
    return Time::GameTime() - _timeStart;
}

void ChallengeController::CheckWarning() {
    warningLine->CheckWarning();
}

void ChallengeController::CheckLose() {
    if (_isPlaying && warningLine->CheckLose()) Lose(LoseReason::BoxFull);
}

void ChallengeController::EndPlay() {
    _isPlaying = false;
    onGameOver->RaiseEvent();
}

void ChallengeController::Win() {
    if (!_isPlaying) return;
    EndPlay();
    // Before the popup, which moves the player on to the next level.
    AnalyticManager::LogLevelWin(Gm()->Data().user.challengeLevel, GameMode::Challenge, PlayTime());
    PopupChallengeWin::Show();
}

// Does not test `_isPlaying` itself, so a caller has to do so first, as CheckLose and
// TimeOutRoutine do.
void ChallengeController::Lose(LoseReason reason) {
    EndPlay();
    AnalyticManager::LogLevelLose(Gm()->Data().user.challengeLevel, GameMode::Challenge, PlayTime(),
                                  ToString(reason));
    // The last argument is true until Continue is used, and after that only once Init has run
    // again.
    PopupChallengeLose::Show(ChallengeTargetManager::Instance()->GetCurrentTargets(), reason, !_isContinued);
}

void ChallengeController::OnTimeOut() {
    // Calls made while the routine still waits are dropped, so they cannot queue a second loss.
    if (!_waitForTimeout) StartRoutine(TimeOutRoutine());
}

Routine ChallengeController::TimeOutRoutine() {
    _waitForTimeout = true;
    const Ref<ChallengeTargetManager> targets = ChallengeTargetManager::Instance();
    co_await targets->WaitForCollectComplete();
    co_await Yielders::Get(kTimeOutGraceSeconds);
    co_await targets->WaitForCheckWin();

    // A win or a full box during the waits has already ended play, and the timeout then has no
    // effect.
    if (_isPlaying) Lose(LoseReason::Timeout);
    _waitForTimeout = false;
}

void ChallengeController::Continue(LoseReason loseReason) {
    StartRoutine(ContinueRoutine(loseReason));
    _isContinued = true;
}

Routine ChallengeController::ContinueRoutine(LoseReason loseReason) {
    if (loseReason == LoseReason::BoxFull) {
        fruitManager->RemoveFruitsAbove(warningLine->Line().Position().y + gameOverContinueOffset);
        AudioAssistant::Shot(TypeSound::FruitDisappear);
    } else if (loseReason == LoseReason::Timeout && ChallengePlayScreen::Instance()) {
        ChallengePlayScreen::Instance()->AddTime(Cfg()->gameCfg.challengeConfig.continueBonusTime);
    }
    co_await Yielders::Get(kResumeSeconds);

    // Has to precede the win check, since Win returns at once unless the level is being played.
    StartGame();
    // The last icons may have landed while the level stood lost, and no other landing would come to win it.
    ChallengeTargetManager::Instance()->CheckWin();
}

void ChallengeController::Leave() {
    _isPlaying = false;
    // Keeps a waiting timeout or continue from acting after the scene is left.
    StopAllRoutines();
}

}  // namespace fenwold
