#pragma once

#include "engine/tween/tween.h"
#include "studio/ui/easing_type.h"

namespace fenwold {

class CanvasGroup;
class Transform;

/// An easing type, and the curve that stands in for it when it is `Custom`.
struct Easing {
    EasingType type;
    const AnimationCurve& curve;
};

/// A scale runs as one tween, or as one for each axis.
struct ScaleEasing {
    bool separateAxes;
    Easing both;
    Easing x;
    Easing y;
};

/// The timing of one animation of a panel or a button, and the tweens that it is made of.
struct AnimTiming {
    float seconds;
    bool realTime;
    float delay = 0;

    Tween Apply(Tween tween) const;
    Tween Apply(Tween tween, Easing easing) const;

    Tween Fade(CanvasGroup& group, float from, float to) const;
    /// The shorter fade that goes with a slide or a scale.
    void FadeAlong(CanvasGroup& group, float from, float to) const;
    /// Answers the tween that stands for the whole.
    Tween Scale(Transform& target, float scale, const ScaleEasing& easing) const;
};

Tween SetEasing(Tween tween, Easing easing);

}  // namespace fenwold
