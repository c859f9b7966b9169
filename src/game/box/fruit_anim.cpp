#include "game/box/fruit_anim.h"

#include "engine/anim/animator.h"

namespace fenwold {

void FruitAnim::Idle() {
    Loop(idleAnim);
}

void FruitAnim::Lose() {
    Loop(loseAnim);
}

bool FruitAnim::IsFretting() const {
    return faceSkeleton->Current(0) == loseAnim;
}

void FruitAnim::Loop(const AnimationClip& clip) {
    // From anywhere in the loop, so that a restored box does not blink as one.
    faceSkeleton->SetAnimation(0, clip, true, _random.Range(0.0f, clip.Duration()));
}

}  // namespace fenwold
