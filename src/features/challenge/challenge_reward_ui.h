#pragma once

#include "features/reward_list_ui.h"

namespace fenwold {

/// The list of a level's rewards.
class ChallengeRewardUI : public RewardListUI {
public:
    void Init(const RewardList& rewards) { ListRewards(rewards); }
    /// Pays every reward listed.
    void ClaimReward() const { ClaimListed("ChallengeReward"); }
};

}  // namespace fenwold
