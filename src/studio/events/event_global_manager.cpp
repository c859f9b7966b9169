#include "studio/events/event_global_manager.h"

#include "studio/utils/yielders.h"

namespace fenwold {

void EventGlobalManager::Start() {
    StartRoutine(EverySecondTick());
}

Routine EventGlobalManager::EverySecondTick() {
    for (;;) {
        // One listener that fails must not stop the clock for the rest of the run.
        RunGuarded([this] { OnEverySecondTick.Dispatch(); });
        co_await Yielders::Get(1);
    }
}

}  // namespace fenwold
