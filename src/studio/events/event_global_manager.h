#pragma once

#include "engine/core/relay.h"
#include "studio/singleton.h"

namespace fenwold {

/// The app-wide news board. It never clears a relay: listeners remove themselves.
class EventGlobalManager : public Singleton<EventGlobalManager> {
public:
    Relay<> OnChangeName;
    Relay<> OnFinishLoadScene;
    Relay<> OnGameInited;
    Relay<> OnStartLoadScene;
    Relay<> OnUpdateSetting;
    /// False when a purchase failed for lack of coins.
    Relay<bool> OnMoneyChange;
    /// On the hub's first frame, and then after every second of game time.
    Relay<> OnEverySecondTick;
    /// With the key's world position.
    Relay<Vec3> OnCollectKey;
    /// A falling fruit has landed without merging.
    Relay<> onFruitFall;

protected:
    void Start() override;

private:
    Routine EverySecondTick();
};

}  // namespace fenwold
