#pragma once

#include "studio/events/event_channel.h"
#include "studio/singleton.h"

namespace fenwold {

class Camera;
class FruitManager;
class FruitSpawner;
class Picture;
class WarningLine;

/// The rules of the normal game: its start or restore, the score, the full box and the one continue.
class GameplayController : public MVSingletonDestroy<GameplayController> {
public:
    /// Once, after the scene has loaded. Restores the stored box if its game is unfinished.
    void Init();
    void StartGame();
    void AddScore(int score);
    void CheckLose();
    void CheckWarning();
    /// Clears the top of the box and plays on.
    void GameOverContinue();
    /// Runs the game-over sequence, however full the box is.
    void Test();

    bool IsPlaying() const { return _isPlaying; }
    void SetIsPlaying(bool isPlaying) { _isPlaying = isPlaying; }
    /// Until then the box is empty, whatever the save holds.
    bool IsInited() const { return _isInited; }
    /// Seconds of game time since `Init`.
    double PlayTime() const;

    Ref<FruitManager> fruitManager;
    Ref<FruitSpawner> fruitSpawner;
    /// Takes the picture for the game-over popup.
    Ref<Camera> boxRenderCam;
    Ref<WarningLine> warningLine;
    /// A stored fruit outside this could never reach the pile, and is not restored.
    Rect boxInside;
    /// A continue clears the fruits above the line plus this.
    float gameOverContinueOffset = 0;
    /// Also when play resumes after the continue.
    EventRef<VoidEvent> onGameStart;
    EventRef<VoidEvent> onGameOver;
    EventRef<VoidEvent> onScoreUpdate;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RestoreBox();
    Routine GameOverRoutine();
    void ShowResult(const Picture& box);
    void Leave();

    bool _isPlaying = false;
    double _timeStart = 0;
    bool _isContinued = false;
    bool _isInited = false;
    bool _hasLeft = false;
};

}  // namespace fenwold
