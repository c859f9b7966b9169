/*
 * Opens the daily reward popup, and shows the notification mark if a reward is claimable when
 * asked.
 */
#include "features/daily_reward/daily_reward_button.h"

#include "features/daily_reward/popup_daily_reward.h"

namespace fenwold {

void DailyRewardButton::OpenPopup() {
    PopupDailyReward::Show();
}

void DailyRewardButton::UpdateNotif() {
    notif->SetActive(PopupDailyReward::IsClaimable());
}

}  // namespace fenwold
