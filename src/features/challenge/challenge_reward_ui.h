#pragma once

#include <vector>

#include "engine/core/template.h"
#include "game/config/reward.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class LayoutGroup;
class RewardUI;

/// The list of a level's rewards.
class ChallengeRewardUI : public MVBehaviour {
public:
    void Init(const RewardList& rewards);
    /// Pays every reward listed.
    void ClaimReward() const;

    Template<RewardUI> rewardPrefab;
    Ref<LayoutGroup> rewardContainer;

private:
    std::vector<Ref<RewardUI>> _rewards;
};

}  // namespace fenwold
