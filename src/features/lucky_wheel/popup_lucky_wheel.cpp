/*
 * Deals one gift and coin prizes to the slices, then turns the wheel to a slice chosen before it
 * moves. Free spins and video spins both end in Spin, and _isSpinning lets one turn run at a time
 * while later ones wait in _waitingSpins. The prize is paid in OnWheelStopped, which also starts
 * the next waiting spin. Saving completes the turns first, so no drawn prize is left unpaid.
 */
#include "features/lucky_wheel/popup_lucky_wheel.h"

#include "ads/ad_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "features/lucky_wheel/lucky_wheel_progress.h"
#include "features/lucky_wheel/wheel_item.h"
#include "features/prize_pool.h"
#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "studio/events/event_global_manager.h"
#include "studio/ui/mv_button.h"
#include "studio/utils/formats.h"
#include "studio/utils/random_picks.h"

namespace fenwold {
namespace {

constexpr float kSpinSeconds = 5;
constexpr int kFewestTurns = 5;
constexpr int kMostTurns = 7;

}  // namespace

// Negative means ready. With an interval of 3600 seconds, 3600 elapsed gives 0 and still waits;
// 3601 gives -1.
int PopupLuckyWheel::GetRemainTime() {
    const std::int64_t interval = ConfigManager::Instance()->gameCfg.extraFeatureConfig.freeSpinInterval;
    const TimeSpan elapsed = DateTime::Now() - GameManager::Instance()->Data().user.lastFreeSpinTime;
    return Saturate(interval - TruncateToInt(elapsed.TotalSeconds()));
}

void PopupLuckyWheel::Init() {
    // A wheel that is still turning keeps its slices, so that it pays the prize it was drawn with.
    if (!_isSpinning) InitItems();
    // UpdateSpinBtn leaves an enabled button alone, so it is disabled first to have its label and
    // state worked out afresh.
    spinBtn->SetInteractable(false);
    UpdateSpinBtn();
    luckyWheelProgress->Init();
}

void PopupLuckyWheel::InitItems() {
    // With the gift as the only slice, GetRandomCoinItemIndex would never find a coin and would
    // loop forever.
    if (SliceCount() < 2) throw std::logic_error("The wheel needs a coin slice besides the gift");
    _giftRewardIndex = Random::Range(0, SliceCount());
    PrizePool prizes(Cfg()->gameCfg.extraFeatureConfig.luckyWheelCoinRewardValues);
    for (int index = 0; const Ref<WheelItem>& slice : wheelItems) {
        if (index++ == _giftRewardIndex) {
            slice->InitGift();
        } else {
            slice->InitCoin(prizes.Draw());
        }
    }
}

void PopupLuckyWheel::RegisterEvent() {
    Evm()->OnEverySecondTick.AddListener({this, &PopupLuckyWheel::UpdateSpinBtn});
}

void PopupLuckyWheel::UnregisterEvent() {
    if (EventGlobalManager::HasInstance())
        Evm()->OnEverySecondTick.RemoveListener({this, &PopupLuckyWheel::UpdateSpinBtn});
}

void PopupLuckyWheel::UpdateSpinBtn() {
    // Once the spin is ready the ticks have nothing to do, until FreeSpin disables the button and
    // the countdown resumes.
    if (spinBtn->Interactable()) return;
    const int seconds = GetRemainTime();
    spinBtnLabel->SetText(seconds < 0 ? "Spin" : Utils::ToTimeFormat(seconds));
    spinBtn->SetInteractable(seconds < 0);
}

void PopupLuckyWheel::FreeSpin() {
    if (_isSpinning) return;
    Spin();
    spinBtn->SetInteractable(false);
    Gm()->Data().user.lastFreeSpinTime = DateTime::Now();
}

void PopupLuckyWheel::SpinAds() {
    if (_isSpinning) return;
    AdManager::Instance()->ShowRewardedAds(AdPlacement::kSpinLuckyWheelAds, {this, &PopupLuckyWheel::Spin});
}

void PopupLuckyWheel::Spin() {
    if (_isSpinning) {
        // A video requested while the wheel stood still may end during a turn; its spin is kept
        // for later, not lost.
        ++_waitingSpins;
        return;
    }
    _isSpinning = true;

    int& progress = Gm()->Data().user.luckyWheelProgress;
    // Counts from 1 to kSpinsPerRound and then restarts at 1. A saved value outside the range also
    // restarts at 1.
    progress = progress >= 0 && progress < kSpinsPerRound ? progress + 1 : 1;
    luckyWheelProgress->UpdateProgress();

    const int index = Utils::GetRandomPercent() < giftRate ? _giftRewardIndex : GetRandomCoinItemIndex();
    // The upper bound is exclusive, so the added 1 makes kMostTurns possible.
    const int turns = Random::Range(kFewestTurns, kMostTurns + 1);
    const Ref<WheelItem> prize = wheelItems.at(static_cast<std::size_t>(index));
    // Full turns are counted in slices. With eight slices of 45 degrees, index 3 and 5 turns give
    // 43 slices, or -1935 degrees: five rounds and 135 degrees more.
    const float angle = -kSliceDegrees * static_cast<float>(index + SliceCount() * turns);
    _turn =
        Tweens::Rotate(*spin, angle, kSpinSeconds).SetEase(Ease::OutQuad).OnComplete({this, [this, prize] {
                                                                                          OnWheelStopped(
                                                                                              *prize);
                                                                                      }});
    // The progress is already counted while the prize is not, so a save in mid-turn has to finish
    // the spin.
    Gm()->OnSaving.AddListener({this, &PopupLuckyWheel::FinishSpins});
}

int PopupLuckyWheel::GetRandomCoinItemIndex() const {
    for (;;) {
        const int index = Random::Range(0, SliceCount());
        if (index != _giftRewardIndex) return index;
    }
}

void PopupLuckyWheel::OnWheelStopped(WheelItem& prize) {
    // Cleared before the waiting spin starts, or Spin would put it back in the queue.
    _isSpinning = false;
    prize.Claim();
    if (_waitingSpins > 0) {
        --_waitingSpins;
        Spin();
    }
}

// Completing _turn runs OnWheelStopped, which may assign a new turn to it; the loop ends when no
// spin is waiting.
void PopupLuckyWheel::FinishSpins() {
    // The end of one spin starts the next that is waiting.
    while (_turn.IsActive()) _turn.Complete();
}

}  // namespace fenwold
