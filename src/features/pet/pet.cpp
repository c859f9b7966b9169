/*
 * Switches a pet between its looping idle animation and a single action, and makes it flash before
 * a level-up. The action runs as a routine that falls back to Idle; the flash is a separate
 * endless tween, which ends only through ResetFlash.
 */
#include "features/pet/pet.h"

#include "engine/anim/animator.h"
#include "engine/tween/tweens.h"
#include "studio/utils/yielders.h"

namespace fenwold {
namespace {

constexpr int kTrack = 0;
constexpr float kFlashSeconds = 0.3f;

}  // namespace

void Pet::OnEnable() {
    ResetFlash();
}

void Pet::Idle() {
    StopAllRoutines();
    skeletonView->SetAnimation(kTrack, idleAnim, true);
}

void Pet::Action() {
    // Otherwise the wait of an earlier action would end in the middle of this one and cut it short
    // with Idle.
    StopAllRoutines();
    StartRoutine(ActionRoutine());
}

Routine Pet::ActionRoutine() {
    skeletonView->SetAnimation(kTrack, actionAnim, false);
    co_await Yielders::Get(actionAnim.Duration());
    Idle();
}

void Pet::PrepareLevelUp() {
    ResetFlash();
    // Goes from 0 to 1 in 0.3 seconds and back in another 0.3, so a full pulse takes 0.6.
    Tweens::Field(Material(), Material().*FillPhase, 1, kFlashSeconds)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad);
    Action();
}

FlashGroup& Pet::Material() const {
    return *skeletonView->GetComponent<FlashGroup>();
}

void Pet::ResetFlash() {
    // The tween has to go first, or it would overwrite the 0 on its next step.
    Tweens::Kill(Material());
    Material().*FillPhase = 0;
}

}  // namespace fenwold
