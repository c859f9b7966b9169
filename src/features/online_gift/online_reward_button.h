#pragma once

#include "features/reward_button.h"

namespace fenwold {

class Text;

/// Counts down to the next online gift.
class OnlineRewardButton : public RewardButton {
public:
    Ref<Text> timer;

    void OpenPopup() override;
    void UpdateTimer();

private:
    void Refresh() override { UpdateTimer(); }
};

}  // namespace fenwold
