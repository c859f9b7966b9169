/*
 * Routes the base class's refresh hook to the update of the notification mark.
 */
#pragma once

#include "features/reward_button.h"

namespace fenwold {

class DailyRewardButton : public RewardButton {
public:
    void OpenPopup() override;
    void UpdateNotif();

private:
    void Refresh() override { UpdateNotif(); }
};

}  // namespace fenwold
