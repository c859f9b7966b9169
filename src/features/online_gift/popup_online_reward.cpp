/*
 * Pays a coin gift once a wait is over, or three times as much after a video. Init chooses between
 * the countdown and the claim buttons by the time left; from then on the one-second tick updates
 * the countdown and swaps the views when it drops below zero. Both claims end in Pay, which checks
 * the clock again and restarts it.
 */
#include "features/online_gift/popup_online_reward.h"

#include "ads/ad_manager.h"
#include "engine/core/game_time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "studio/events/event_global_manager.h"
#include "studio/utils/formats.h"

namespace fenwold {
namespace {

constexpr float kViewSwitchSeconds = 0.3f;

}  // namespace

// Takes the game time since the last claim off the interval and rounds to whole seconds. With an
// interval of 300, a wait of 299.8 gives 0, which is not ready yet; a wait of 301 gives -1, which
// is.
int PopupOnlineReward::GetRemainTime() {
    const int interval = ConfigManager::Instance()->gameCfg.extraFeatureConfig.onlineRewardInterval;
    const float waited =
        static_cast<float>(Time::GameTime()) - GameManager::Instance()->lastClaimOnlineGiftTime;
    return RoundToInt(static_cast<float>(interval) - waited);
}

void PopupOnlineReward::Init() {
    _rewardValue = Cfg()->gameCfg.extraFeatureConfig.onlineRewardValue;
    rewardValueTxt->SetText(Utils::ToFormatString(_rewardValue));
    ShowView(GetRemainTime() < 0, /*instant=*/true);
    UpdateTimer();
}

void PopupOnlineReward::RegisterEvent() {
    Evm()->OnEverySecondTick.AddListener({this, &PopupOnlineReward::UpdateTimer});
}

void PopupOnlineReward::UnregisterEvent() {
    if (EventGlobalManager::HasInstance())
        Evm()->OnEverySecondTick.RemoveListener({this, &PopupOnlineReward::UpdateTimer});
}

void PopupOnlineReward::UpdateTimer() {
    // The flag is set as soon as a switch begins, so the next tick cannot start the shrinking over
    // again.
    if (_claimable) return;
    const int seconds = GetRemainTime();
    if (seconds < 0) {
        ShowView(/*claimable=*/true, /*instant=*/false);
    } else {
        timer->SetText(Utils::ToTimeFormatCompact(seconds));
    }
}

void PopupOnlineReward::ShowView(bool claimable, bool instant) {
    _claimable = claimable;
    Transform& coming = claimable ? *claimableRoot : *notClaimableRoot;
    Transform& going = claimable ? *notClaimableRoot : *claimableRoot;
    // A switch left over from the last showing must not finish in this one.
    Tweens::Kill(coming);
    Tweens::Kill(going);
    // Just one view is active at a time: the new one at once, or the old one until it has shrunk.
    coming.SetActive(instant);
    going.SetActive(!instant);

    if (instant) {
        coming.SetScale(0);
        Tweens::Scale(coming, 1, kViewSwitchSeconds);
    } else {
        going.SetScale(1);
        // The second pass, now instant, hides the shrunken view and grows the other from nothing.
        const auto finish = [this, claimable] { ShowView(claimable, /*instant=*/true); };
        Tweens::Scale(going, 0, kViewSwitchSeconds).OnComplete({this, finish});
    }
}

void PopupOnlineReward::Claim() {
    Pay(_rewardValue, "Claim Online Reward");
}

void PopupOnlineReward::ClaimAds() {
    // Spares the player a video that could not pay. Pay checks again, since the clock may have
    // been restarted by the time the video ends.
    if (GetRemainTime() >= 0) return;
    const auto pay = [this] {
        // Multiplied in 64 bits, because three times a large int could overflow before Saturate
        // gets to limit it.
        Pay(Saturate(std::int64_t{_rewardValue} * kVideoMultiplier), "Claim Online Reward Ads");
    };
    AdManager::Instance()->ShowRewardedAds(AdPlacement::kClaimOnlineGiftAds, {this, pay});
}

void PopupOnlineReward::Pay(int coins, const std::string& position) {
    // The first claim starts the next wait, which leaves nothing for a second tap or a late video.
    if (GetRemainTime() >= 0) return;
    Gm()->AddMoney(coins, position);
    ResetGiftTimer();
    Close();
}

void PopupOnlineReward::ResetGiftTimer() {
    Gm()->lastClaimOnlineGiftTime = static_cast<float>(Time::GameTime());
}

}  // namespace fenwold
