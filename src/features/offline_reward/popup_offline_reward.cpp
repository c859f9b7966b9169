/*
 * Pays a fixed coin reward, or twice that after a video. Init arms the popup anew, and both ways
 * of claiming end in Pay, where the claimed flag lets just the first one through.
 */
#include "features/offline_reward/popup_offline_reward.h"

#include "ads/ad_manager.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "studio/utils/formats.h"

namespace fenwold {
namespace {

constexpr int kRewardCoins = 1000;

}  // namespace

void PopupOfflineReward::Init() {
    _reward = kRewardCoins;
    _claimed = false;
    rewardTxt->SetText(Utils::ToFormatString(_reward));
}

void PopupOfflineReward::Claim() {
    Pay(_reward, "Claim Offline Reward");
}

void PopupOfflineReward::ClaimAds() {
    // With the reward at 1000, this pays 2000.
    const auto pay = [this] { Pay(_reward * kVideoMultiplier, "Claim Offline Reward Ads"); };
    AdManager::Instance()->ShowRewardedAds(AdPlacement::kClaimOfflineRewardAds, {this, pay});
}

void PopupOfflineReward::Pay(int coins, const std::string& position) {
    // A tap on the plain claim and a finished video can both arrive; the second finds the flag
    // set.
    if (_claimed) return;
    _claimed = true;
    Gm()->AddMoney(coins, position);
    Close();
}

}  // namespace fenwold
