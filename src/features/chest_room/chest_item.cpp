/*
 * Takes one chest from closed to opened. `InitCoin` and `InitGift` set the prize and the callback
 * and close the chest; `Claim` swaps the closed chest for its prize and runs the callback.
 * `PeekReward` shows the prize without claiming it, and `HideReward` takes that back.
 */
#include "features/chest_room/chest_item.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "studio/ui/mv_button.h"
#include "studio/utils/formats.h"

namespace fenwold {
namespace {

constexpr float kRevealSeconds = 0.3f;
constexpr float kPeekAlpha = 0.5f;

}  // namespace

void ChestItem::SetClaimed(bool claimed) {
    _claimed = claimed;
    opened->SetActive(claimed);
}

void ChestItem::InitCoin(int value, Action onClaim) {
    coinValue->SetText(Utils::ToFormatString(value));
    Init(RewardType::Coin, std::move(onClaim));
}

void ChestItem::InitGift(Action onClaim) {
    Init(RewardType::Gift, std::move(onClaim));
}

void ChestItem::Init(RewardType rewardType, Action onClaim) {
    _rewardType = rewardType;
    _onClaim = std::move(onClaim);
    chestButton->Show(/*instant=*/false);
    SetClaimed(false);
    HideReward();
}

void ChestItem::Claim() {
    // The button still takes taps while it shrinks away.
    if (Claimed() || Gm()->Data().user.KeyCount() == 0) return;
    chestButton->Hide(/*instant=*/false);

    Transform& prize = PrizePicture();
    prize.SetActive(true);
    // The prize grows from nothing while the closed chest shrinks away.
    prize.SetScale(0);
    Tweens::Scale(prize, 1, kRevealSeconds);

    // Set before the callback, so whatever that does already finds this chest claimed.
    SetClaimed(true);
    _onClaim();
}

void ChestItem::HideReward() {
    // Undoes each change that `PeekReward` makes. Both pictures are hidden, whatever the type,
    // since the prize before may have been of the other one.
    chestButton->SetInteractable(true);
    canvasGroup->alpha = 1;
    coin->SetActive(false);
    giftIcon->SetActive(false);
}

void ChestItem::PeekReward() {
    chestButton->SetInteractable(false);
    canvasGroup->alpha = kPeekAlpha;
    coin->SetActive(_rewardType == RewardType::Coin);
    giftIcon->SetActive(_rewardType == RewardType::Gift);
}

Transform& ChestItem::PrizePicture() const {
    return _rewardType == RewardType::Coin ? *coin : giftIcon->GetTransform();
}

}  // namespace fenwold
