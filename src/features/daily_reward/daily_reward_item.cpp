/*
 * Lists one day's rewards, and on a claim pays them and records the claim in the user data.
 */
#include "features/daily_reward/daily_reward_item.h"

#include "game/config/extra_feature_config.h"
#include "game/game_manager.h"

namespace fenwold {

void DailyRewardItem::Init(const DailyRewardConfig& cfg, Action onClaim) {
    _onClaim = std::move(onClaim);
    ListRewards(cfg.rewards);
}

void DailyRewardItem::SetStatus(Status status) {
    claimable->SetActive(status == Status::Claimable);
    claimed->SetActive(status == Status::Claimed);
}

void DailyRewardItem::Claim() {
    ClaimListed("DailyReward");
    UserData& user = Gm()->Data().user;
    user.dailyRewardClaimedCount = SaturatingAdd(user.dailyRewardClaimedCount, 1);
    user.lastDailyRewardClaimTime = DateTime::Now();
    // Called after the count and the time are written, since the popup's handler reads both to
    // choose the next tile.
    _onClaim();
}

}  // namespace fenwold
