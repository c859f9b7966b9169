/*
 * Shows either a coin amount or a gift, and remembers which, so that a claim can tell whether
 * there is money to add.
 */
#include "features/leaderboard/tier_reward.h"

#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "studio/utils/formats.h"

namespace fenwold {

void TierReward::InitCoin(int coinValue) {
    _rewardType = RewardType::Coin;
    coin->SetActive(true);
    gift->SetActive(false);
    _coinValue = coinValue;
    valueLabel->SetText(Utils::ToFormatString(coinValue));
}

void TierReward::InitGift() {
    _rewardType = kGiftRewardType;
    // The old coin amount stays stored; the reward type decides whether ClaimReward uses it.
    coin->SetActive(false);
    gift->SetActive(true);
}

void TierReward::ClaimReward() {
    if (_rewardType == RewardType::Coin) Gm()->AddMoney(_coinValue, "Claim Tier Reward");
}

}  // namespace fenwold
