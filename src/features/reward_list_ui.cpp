/*
 * Fills a container with one view per reward and later pays them all through those views.
 */
#include "features/reward_list_ui.h"

#include "engine/ui/layout_group.h"
#include "features/reward_ui.h"
#include "studio/utils/interface.h"

namespace fenwold {

void RewardListUI::ListRewards(const RewardList& rewards) {
    _rewards.clear();
    Transform& container = rewardContainer->GetTransform();
    Utils::DestroyChildren(container);
    // Takes the old views out of the container, so that Recompute lays out the new ones alone.
    container.DetachChildren();
    for (const auto& reward : rewards) {
        _rewards.push_back(rewardPrefab.Instantiate(container));
        _rewards.back()->Init(reward);
    }
    rewardContainer->Recompute();
}

void RewardListUI::ClaimListed(const std::string& position) const {
    // The list is kept, so a second call would pay again; callers claim once per listing.
    for (const Ref<RewardUI>& reward : _rewards) reward->Claim(position);
}

}  // namespace fenwold
