#pragma once

#include <vector>

#include "studio/ui/panel.h"

namespace fenwold {

class DailyRewardItem;

/// One reward per calendar day, on a cycle of a week. A missed day does not break the cycle.
class PopupDailyReward : public Panel<PopupDailyReward, UiPanelType::PopupDailyReward> {
public:
    static constexpr int kCycleDays = 7;

    /// In day order.
    std::vector<Ref<DailyRewardItem>> dailyRewardItems;
    /// Shown while a reward is due.
    Ref<SceneObject> claimable;
    /// Shown while none is.
    Ref<SceneObject> notClaimable;

    /// Whether today is later than the day of the last claim.
    static bool IsClaimable();

    void ClaimReward();
    /// Ends the wait, for a video.
    void SkipDay();

    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init() override;
    void UpdateClaimable();
    void ClearWait();

    /// The tile that the next claim pays.
    Ref<DailyRewardItem> _currentReward;
};

}  // namespace fenwold
