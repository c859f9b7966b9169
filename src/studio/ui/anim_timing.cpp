/*
 * Builds the tweens for panels and buttons, so that delay, clock and easing are set in one place.
 * `Fade` and `Scale` make the tween and pass it through `Apply`; they return it so that the caller
 * can add a completion action.
 */
#include "studio/ui/anim_timing.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace fenwold {
namespace {

constexpr float kFadeAlongShare = 0.75f;

// `SetEasing` casts one enum to the other by number, so both must keep the same order.
static_assert(static_cast<int>(EasingType::InOutFlash) == static_cast<int>(Ease::InOutFlash));

}  // namespace

Tween SetEasing(Tween tween, Easing easing) {
    if (easing.type == EasingType::Custom) return tween.SetEase(easing.curve);
    return tween.SetEase(static_cast<Ease>(easing.type));
}

Tween AnimTiming::Apply(Tween tween) const {
    return tween.SetDelay(delay).SetRealTime(realTime);
}

Tween AnimTiming::Apply(Tween tween, Easing easing) const {
    return SetEasing(Apply(tween), easing);
}

Tween AnimTiming::Fade(CanvasGroup& group, float from, float to) const {
    // Set at once and not after the delay, so a delayed fade-in is already invisible while it
    // waits.
    group.alpha = from;
    return Apply(Tweens::Fade(group, to, seconds));
}

void AnimTiming::FadeAlong(CanvasGroup& group, float from, float to) const {
    // A slide of 0.35 seconds gets a fade of about 0.26, which is over before the slide is.
    AnimTiming{seconds * kFadeAlongShare, realTime, delay}.Fade(group, from, to);
}

Tween AnimTiming::Scale(Transform& target, float scale, const ScaleEasing& easing) const {
    if (!easing.separateAxes) return Apply(Tweens::Scale(target, scale, seconds), easing.both);
    // Made first, so that it too has arrived when the other's completion action runs.
    Apply(Tweens::ScaleY(target, scale, seconds), easing.y);
    return Apply(Tweens::ScaleX(target, scale, seconds), easing.x);
}

}  // namespace fenwold
