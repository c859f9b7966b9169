#pragma once

#include <string>

#include "studio/ui/panel.h"

namespace fenwold {

class Text;

/// A welcome-back gift, paid once per opening whatever the time away. No screen opens it.
class PopupOfflineReward : public Panel<PopupOfflineReward, UiPanelType::PopupOfflineReward> {
public:
    static constexpr int kVideoMultiplier = 2;

    Ref<Text> rewardTxt;

    void Claim();
    void ClaimAds();

private:
    void Init() override;
    void Pay(int coins, const std::string& position);

    int _reward = 0;
    bool _claimed = false;
};

}  // namespace fenwold
