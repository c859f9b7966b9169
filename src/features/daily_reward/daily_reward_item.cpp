#include "features/daily_reward/daily_reward_item.h"

#include "engine/ui/layout_group.h"
#include "features/reward_ui.h"
#include "game/config/extra_feature_config.h"
#include "game/game_manager.h"
#include "studio/utils/interface.h"

namespace fenwold {

void DailyRewardItem::Init(const DailyRewardConfig& cfg, Action onClaim) {
    _onClaim = std::move(onClaim);
    _rewards.clear();
    Utils::DestroyChildrenImmediate(rewardContainer->GetTransform());
    for (const auto& reward : cfg.rewards) {
        _rewards.push_back(rewardPrefab.Instantiate(rewardContainer->GetTransform()));
        _rewards.back()->Init(reward);
    }
    rewardContainer->Recompute();
}

void DailyRewardItem::SetStatus(Status status) {
    claimable->SetActive(status == Status::Claimable);
    claimed->SetActive(status == Status::Claimed);
}

void DailyRewardItem::Claim() {
    for (const Ref<RewardUI>& reward : _rewards) reward->Claim("DailyReward");
    UserData& user = Gm()->Data().user;
    user.dailyRewardClaimedCount = SaturatingAdd(user.dailyRewardClaimedCount, 1);
    user.lastDailyRewardClaimTime = DateTime::Now();
    _onClaim();
}

}  // namespace fenwold
