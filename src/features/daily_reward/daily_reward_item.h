#pragma once

#include <vector>

#include "engine/core/template.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class LayoutGroup;
class RewardUI;
struct DailyRewardConfig;

/// The tile of one day, which lists its rewards.
class DailyRewardItem : public MVBehaviour {
public:
    enum class Status { NotClaimable = 0, Claimable = 1, Claimed = 2 };

    Template<RewardUI> rewardPrefab;
    Ref<LayoutGroup> rewardContainer;
    // Each is shown for the status of its name.
    Ref<SceneObject> claimable;
    Ref<SceneObject> claimed;

    void Init(const DailyRewardConfig& cfg, Action onClaim);
    void SetStatus(Status status);
    /// Pays the day's rewards and stamps the claim. Nothing is saved.
    void Claim();

private:
    std::vector<Ref<RewardUI>> _rewards;
    Action _onClaim;
};

}  // namespace fenwold
