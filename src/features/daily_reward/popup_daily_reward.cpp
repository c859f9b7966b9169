/*
 * Works out from the saved claim count and claim time which tile is next and whether it is due.
 * UpdateClaimable redraws that state on opening, on each one-second tick, after a claim and after
 * a skipped wait, so a midnight that passes while the popup is open is noticed.
 */
#include "features/daily_reward/popup_daily_reward.h"

#include "ads/ad_manager.h"
#include "features/daily_reward/daily_reward_item.h"
#include "game/audio/audio_assistant.h"
#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "studio/events/event_global_manager.h"

namespace fenwold {

bool PopupDailyReward::IsClaimable() {
    // Dates are compared, not hours: a claim at 23:59 allows another at 00:01, and a clock set
    // back to an earlier day allows none.
    return DateTime::Now().Date() > GameManager::Instance()->Data().user.lastDailyRewardClaimTime.Date();
}

void PopupDailyReward::Init() {
    const std::vector<DailyRewardConfig>& days = Cfg()->gameCfg.extraFeatureConfig.dailyRewardConfigs;
    if (days.size() < dailyRewardItems.size())
        throw std::logic_error("Fewer daily rewards are configured than there are day tiles");
    for (std::size_t day = 0; day < dailyRewardItems.size(); ++day)
        dailyRewardItems[day]->Init(days[day], {this, &PopupDailyReward::UpdateClaimable});
    UpdateClaimable();
}

void PopupDailyReward::RegisterEvent() {
    Evm()->OnEverySecondTick.AddListener({this, &PopupDailyReward::UpdateClaimable});
}

void PopupDailyReward::UnregisterEvent() {
    // Without an event manager there is no listener left to remove.
    if (EventGlobalManager::HasInstance())
        Evm()->OnEverySecondTick.RemoveListener({this, &PopupDailyReward::UpdateClaimable});
}

void PopupDailyReward::UpdateClaimable() {
    using Status = DailyRewardItem::Status;
    const bool due = IsClaimable();
    claimable->SetActive(due);
    notClaimable->SetActive(!due);

    // A damaged save may hold a negative count.
    const int next = (Gm()->Data().user.dailyRewardClaimedCount % kCycleDays + kCycleDays) % kCycleDays;
    // A count of 9 gives next = 2: tiles 0 and 1 are claimed, and tile 2 is claimable if due. A
    // count of 7 gives 0, so a new week starts with no tile claimed.
    for (int day = 0; const Ref<DailyRewardItem>& tile : dailyRewardItems) {
        if (day == next) _currentReward = tile;
        if (day < next) {
            tile->SetStatus(Status::Claimed);
        } else {
            tile->SetStatus(day == next && due ? Status::Claimable : Status::NotClaimable);
        }
        ++day;
    }
}

void PopupDailyReward::ClaimReward() {
    if (!_currentReward || !IsClaimable()) return;
    // Claim calls back into UpdateClaimable before it returns, so _currentReward may already be
    // another tile afterwards.
    _currentReward->Claim();
    AudioAssistant::Shot(TypeSound::Claim);
}

void PopupDailyReward::SkipDay() {
    AdManager::Instance()->ShowRewardedAds(AdPlacement::kSkipDailyRewardDay,
                                           {this, &PopupDailyReward::ClearWait});
}

void PopupDailyReward::ClearWait() {
    // The earliest date makes the reward due at once. The claim count stays, so the same tile
    // opens early.
    Gm()->Data().user.lastDailyRewardClaimTime = DateTime::MinValue();
    UpdateClaimable();
}

}  // namespace fenwold
