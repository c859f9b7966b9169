/*
 * Builds one view for each reward of a list, and later claims the rewards through those views.
 */
#include "features/challenge/challenge_reward_ui.h"

#include "engine/ui/layout_group.h"
#include "features/reward_ui.h"
#include "studio/utils/interface.h"

namespace fenwold {

void ChallengeRewardUI::Init(const RewardList& rewards) {
    _rewards.clear();
    Transform& container = rewardContainer->GetTransform();
    Utils::DestroyChildren(container);
    // Detaching leaves the container empty before the new views go in, so `Recompute` lays out
    // those alone.
    container.DetachChildren();
    for (const auto& reward : rewards) {
        _rewards.push_back(rewardPrefab.Instantiate(container));
        _rewards.back()->Init(reward);
    }
    rewardContainer->Recompute();
}

void ChallengeRewardUI::ClaimReward() const {
    for (const Ref<RewardUI>& reward : _rewards) reward->Claim("ChallengeReward");
}

}  // namespace fenwold
