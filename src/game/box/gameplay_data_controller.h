#pragma once

#include "engine/core/component.h"

namespace fenwold {

class FruitManager;
class FruitSpawner;
class GameManager;

/// Saves the box whenever the player may not be coming back: at a pause, a loss of focus and the quit.
class GameplayDataController : public Component {
public:
    /// The fruit in the claw is not stored.
    void SaveData();

    Ref<FruitManager> fruitManager;
    Ref<FruitSpawner> fruitSpawner;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    Ref<GameManager> _gm;
};

}  // namespace fenwold
