/*
 * Shows the time left until the online gift and opens its popup, which owns the clock.
 */
#include "features/online_gift/online_reward_button.h"

#include "engine/ui/text.h"
#include "features/online_gift/popup_online_reward.h"
#include "studio/utils/formats.h"

namespace fenwold {

void OnlineRewardButton::OpenPopup() {
    PopupOnlineReward::Show();
}

void OnlineRewardButton::UpdateTimer() {
    const int seconds = PopupOnlineReward::GetRemainTime();
    // Zero still counts as waiting, as it does in the popup, so the badge never promises a gift
    // that Pay would refuse.
    notif->SetActive(seconds < 0);
    timer->SetText(seconds < 0 ? "Claim" : Utils::ToTimeFormatCompact(seconds));
}

}  // namespace fenwold
