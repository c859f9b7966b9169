#pragma once

#include "engine/core/component.h"

namespace fenwold {

class ConfigManager;
class EventGlobalManager;
class GameManager;

/// The base of the game's components. It keeps the three app-wide services at hand, so that per-frame code
/// does not look them up again. Once the application is quitting a service may be nothing: test it in
/// `OnDisable` and `OnDestroy`.
class MVBehaviour : public Component {
public:
    Ref<GameManager> Gm() const;
    Ref<EventGlobalManager> Evm() const;
    Ref<ConfigManager> Cfg() const;

    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    mutable Ref<ConfigManager> _cfg;
    mutable Ref<GameManager> _gameManager;
    mutable Ref<EventGlobalManager> _eventGlobalManager;
};

}  // namespace fenwold
