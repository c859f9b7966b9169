#pragma once

#include "features/reward_list_ui.h"

namespace fenwold {

struct DailyRewardConfig;

/// The tile of one day, which lists its rewards.
class DailyRewardItem : public RewardListUI {
public:
    enum class Status { NotClaimable = 0, Claimable = 1, Claimed = 2 };

    // Each is shown for the status of its name.
    Ref<SceneObject> claimable;
    Ref<SceneObject> claimed;

    void Init(const DailyRewardConfig& cfg, Action onClaim);
    void SetStatus(Status status);
    /// Pays the day's rewards and stamps the claim. Nothing is saved.
    void Claim();

private:
    Action _onClaim;
};

}  // namespace fenwold
