/*
 * Marks a milestone at once, bumps it up and back in two yoyo loops, then invokes onClaim;
 * SetClaimed alone changes the mark without either.
 */
#include "features/lucky_wheel/lucky_wheel_progress_reward.h"

#include "engine/tween/tweens.h"

namespace fenwold {
namespace {

constexpr float kBumpScale = 1.1f;
constexpr float kBumpSeconds = 0.1f;

}  // namespace

void LuckyWheelProgressReward::Claim() {
    SetClaimed(true);
    Tweens::Scale(*rewardContainer, kBumpScale, kBumpSeconds)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete({this, [this] { onClaim.Invoke(); }});
}

void LuckyWheelProgressReward::SetClaimed(bool isClaimed) {
    claimed->SetActive(isClaimed);
}

}  // namespace fenwold
