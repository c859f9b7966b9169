#pragma once

#include <string>

#include "studio/ui/panel.h"

namespace fenwold {

class Text;

/// A gift of coins for time spent in the game. The wait counts game time, and starts again with every run.
class PopupOnlineReward : public Panel<PopupOnlineReward, UiPanelType::PopupOnlineReward> {
public:
    static constexpr int kVideoMultiplier = 3;

    /// The view with the claim buttons.
    Ref<Transform> claimableRoot;
    /// The view with the countdown.
    Ref<Transform> notClaimableRoot;
    Ref<Text> timer;
    Ref<Text> rewardValueTxt;

    /// Seconds until the gift is ready; negative once it is.
    static int GetRemainTime();

    void Claim();
    void ClaimAds();
    void ResetGiftTimer();

    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init() override;
    void UpdateTimer();
    /// With `instant` the other view goes at once; otherwise it shrinks away first.
    void ShowView(bool claimable, bool instant);
    void Pay(int coins, const std::string& position);

    int _rewardValue = 0;
    /// The claimable view is shown, or on its way.
    bool _claimable = false;
};

}  // namespace fenwold
