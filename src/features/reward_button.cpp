/*
 * Refreshes a button on every one-second tick while it is enabled.
 */
#include "features/reward_button.h"

#include "studio/events/event_global_manager.h"

namespace fenwold {

void RewardButton::OnEnable() {
    Evm()->OnEverySecondTick.AddListener({this, &RewardButton::Refresh});
    // Without this the button would show old content until the first tick.
    Refresh();
}

void RewardButton::OnDisable() {
    // The hub may be gone before the button, for instance at shutdown.
    if (EventGlobalManager::HasInstance())
        Evm()->OnEverySecondTick.RemoveListener({this, &RewardButton::Refresh});
}

}  // namespace fenwold
