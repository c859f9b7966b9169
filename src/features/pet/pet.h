#pragma once

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/ui/flash_group.h"

namespace fenwold {

class Animator;

/// The look of the pet at one of its levels.
class Pet : public Component {
public:
    /// The property of the material that makes the flash.
    static constexpr float FlashGroup::*FillPhase = &FlashGroup::fillPhase;

    void Idle();
    /// Plays the action once, and then idles.
    void Action();
    /// The action, under a flash that pulses until the pet is next shown.
    void PrepareLevelUp();

    /// Its object holds the material too.
    Ref<Animator> skeletonView;
    AnimationClip idleAnim;
    AnimationClip actionAnim;

protected:
    void OnEnable() override;

private:
    FlashGroup& Material() const;
    void ResetFlash();
    Routine ActionRoutine();
};

}  // namespace fenwold
