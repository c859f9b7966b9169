#pragma once

#include "engine/core/component.h"

namespace fenwold {

class FruitManager;
class FruitSpawner;
class GameManager;

/// Saves the box whenever the player may not be coming back: at a pause, a loss of focus and the quit.
class GameplayDataController : public Component {
public:
    /// During a shake it saves the box as last stored, so the scene calls `StoreBox` when one starts.
    void SaveData();
    /// Copies the fruits into the document, but not the one in the claw.
    void StoreBox();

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
