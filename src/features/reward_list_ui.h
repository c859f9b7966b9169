#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "game/config/reward.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class LayoutGroup;
class RewardUI;

/// The base of a view that lists rewards.
class RewardListUI : public MVBehaviour {
public:
    Template<RewardUI> rewardPrefab;
    Ref<LayoutGroup> rewardContainer;

protected:
    /// In place of those listed before.
    void ListRewards(const RewardList& rewards);
    /// Pays every reward listed. `position` tells analytics where they were earned.
    void ClaimListed(const std::string& position) const;

private:
    std::vector<Ref<RewardUI>> _rewards;
};

}  // namespace fenwold
