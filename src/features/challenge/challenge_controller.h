#pragma once

#include "features/challenge/lose_reason.h"
#include "studio/events/event_channel.h"
#include "studio/singleton.h"

namespace fenwold {

class FruitManager;
class FruitSpawner;
class WarningLine;

/// One play of a challenge level: its start, the win, the two ways to lose and the one free continue.
class ChallengeController : public MVSingletonDestroy<ChallengeController> {
public:
    /// Once, after the scene has loaded. Play waits for `StartGame`.
    void Init();
    void StartGame();
    /// Stops the dropper. The level is lost unless the merges and flights under way still win it.
    void OnTimeOut();
    /// Ignored unless the level is being played.
    void Win();
    void Lose(LoseReason reason);
    /// Clears the top of the box, or adds time, and plays on.
    void Continue(LoseReason loseReason);
    void CheckWarning();
    void CheckLose();

    bool IsPlaying() const { return _isPlaying; }
    void SetIsPlaying(bool isPlaying) { _isPlaying = isPlaying; }
    /// Seconds of game time since `Init`.
    double PlayTime() const;

    Ref<FruitManager> fruitManager;
    Ref<FruitSpawner> fruitSpawner;
    Ref<WarningLine> warningLine;
    /// A continue after a full box clears the fruits above the line plus this.
    float gameOverContinueOffset = -3;
    /// Also when play resumes after the continue.
    EventRef<VoidEvent> onGameStart;
    EventRef<VoidEvent> onGameOver;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AllowsAiming() const { return _isPlaying && !_waitForTimeout; }
    void EndPlay();
    Routine TimeOutRoutine();
    Routine ContinueRoutine(LoseReason loseReason);
    void Leave();

    bool _isPlaying = false;
    bool _waitForTimeout = false;
    double _timeStart = 0;
    bool _isContinued = false;
};

}  // namespace fenwold
