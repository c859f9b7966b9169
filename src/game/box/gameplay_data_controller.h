#pragma once

#include "engine/core/component.h"
#include "game/data/gameplay_data.h"

namespace fenwold {

class FruitManager;
class FruitSpawner;
class GameManager;
struct GameData;

/// Saves the box whenever the player may not be coming back: at a pause, a loss of focus and the quit. Every
/// other save of the document stores the box of the moment too, so that it always goes with its score.
class GameplayDataController : public Component {
public:
    void SaveData();
    /// Copies the fruits into `stored`, but not the one in the claw.
    void StoreBox(GameplayData& stored) const;
    /// When a shake starts: until it has finished, the game is stored as it stands now. Fruits that the shake
    /// has in the air would be restored as lying above the line, and what they score meanwhile belongs to a
    /// box that is never stored.
    void KeepMomentBeforeShake();

    Ref<FruitManager> fruitManager;
    Ref<FruitSpawner> fruitSpawner;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    /// The unfinished game as it stood at one moment.
    struct Moment {
        GameplayData game;
        int highScore = 0;
    };

    static bool IsShaking();
    void PutGameInto(GameData& stored) const;

    Ref<GameManager> _gm;
    Moment _beforeShake;
};

}  // namespace fenwold
