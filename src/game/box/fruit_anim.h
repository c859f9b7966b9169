#pragma once

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/random.h"

namespace fenwold {

class Animator;

/// Switches a fruit's face between its two loops.
class FruitAnim : public Component {
public:
    void Idle();
    void Lose();
    bool IsFretting() const;

    Ref<Animator> faceSkeleton;
    AnimationClip idleAnim;
    AnimationClip loseAnim;

private:
    void Loop(const AnimationClip& clip);

    RandomGenerator _random;
};

}  // namespace fenwold
