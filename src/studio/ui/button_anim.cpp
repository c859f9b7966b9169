/*
 * Plays a button's show, hide and press animations as tweens on its canvas group and its
 * transform. Showing and hiding first call `StopTweens`, so that they do not compete with an
 * animation still running, and then either run the completion action at once or attach it to the
 * main tween. `_hiding` keeps the hide tween so that a press can tell whether one is active.
 * `Awake` must have found `_mvBtn` before pointer events arrive.
 */
#include "studio/ui/button_anim.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/audio/audio_assistant.h"
#include "studio/ui/anim_timing.h"
#include "studio/ui/mv_button.h"

namespace fenwold {

ButtonAnim::ButtonAnim() : btnSound(TypeSound::None) {}

void ButtonAnim::Awake() {
    _mvBtn = GetComponent<MVButton>();
    _canvasGroup = GetComponent<CanvasGroup>();
}

void ButtonAnim::Reset() {
    _mvBtn = GetComponent<MVButton>();
    if (!_mvBtn) return;
    _mvBtn->targetGraphic = nullptr;
    _mvBtn->buttonAnim = this;
}

void ButtonAnim::ShowAnim(Action onComplete) {
    StopTweens();
    // A hide that was cut short may have left the button faded or shrunk, so showing starts from
    // the full state.
    _canvasGroup->alpha = 1;
    GetTransform().SetScale(1);

    const AnimTiming timing{showAnimTime, unscaleTime};
    const Easing easing{showAnimEasingType, showAnimCurve};
    if (showAnimType == ShowAnimType::None) {
        onComplete();
    } else if (showAnimType == ShowAnimType::FadeIn) {
        SetEasing(timing.Fade(*_canvasGroup, 0, 1), easing).OnComplete(std::move(onComplete));
    } else {
        timing.FadeAlong(*_canvasGroup, 0, 1);
        // Set after the reset to 1 above, so that the tween grows the button from `initScale` to
        // its full size.
        GetTransform().SetScale(initScale);
        const ScaleEasing axes{separateAxisShowAnim,
                               easing,
                               {showAnimXAxisEasingType, showAnimXAxisCurve},
                               {showAnimYAxisEasingType, showAnimYAxisCurve}};
        timing.Scale(GetTransform(), 1, axes).OnComplete(std::move(onComplete));
    }
}

void ButtonAnim::HideAnim(Action onComplete) {
    // The scale is not reset here as it is in `ShowAnim`, so a hide that begins during a press
    // shrinks from the pressed size.
    StopTweens();

    const AnimTiming timing{hideAnimTime, unscaleTime};
    const Easing easing{hideAnimEasingType, hideAnimCurve};
    if (hideAnimType == HideAnimType::None) {
        onComplete();
    } else if (hideAnimType == HideAnimType::FadeOut) {
        _hiding = SetEasing(timing.Fade(*_canvasGroup, 1, 0), easing).OnComplete(std::move(onComplete));
    } else {
        timing.FadeAlong(*_canvasGroup, 1, 0);
        const ScaleEasing axes{separateAxisHideAnim,
                               easing,
                               {hideAnimXAxisEasingType, hideAnimXAxisCurve},
                               {hideAnimYAxisEasingType, hideAnimYAxisCurve}};
        _hiding = timing.Scale(GetTransform(), targetScale, axes).OnComplete(std::move(onComplete));
    }
}

void ButtonAnim::ShowAtOnce() {
    // Without a canvas group no hide can have started, since `StopTweens` looks it up first, so
    // there is no fade to undo. The scale is left to the caller.
    if (_canvasGroup) {
        StopTweens();
        _canvasGroup->alpha = 1;
    }
}

void ButtonAnim::OnPointerDown(const PointerEvent&) {
    if (!_mvBtn->IsInteractable()) return;
    _isPressed = true;
    AnimatePress({pressedTargetScale, 1}, pressAnimTime, {pressAnimEasingType, pressAnimCurve});
}

void ButtonAnim::OnPointerUp(const PointerEvent&) {
    // A button that was locked while held down still springs back.
    const bool wasPressed = std::exchange(_isPressed, false);
    const bool responds = _mvBtn->IsInteractable();
    if (responds || wasPressed)
        AnimatePress({1, 1, 1}, releaseAnimTime, {releaseAnimEasingType, releaseAnimCurve});
    // A button locked during the press springs back silently.
    if (responds) AudioAssistant::Shot(btnSound);
}

// Not while hiding: stopping that tween would leave the button in place, invisible and live.
void ButtonAnim::AnimatePress(Vec3 scale, float seconds, const Easing& easing) {
    if (pressAnimType != PressAnimType::Scale || _hiding.IsActive()) return;
    // Ends a press that is still running, so that the release starts from the scale reached so
    // far.
    Tweens::Kill(GetTransform());
    AnimTiming{seconds, unscaleTime}.Apply(Tweens::Scale(GetTransform(), scale, seconds), easing);
}

void ButtonAnim::StopTweens() {
    // Looked up here too, since a button is often hidden before its panel has first been shown.
    if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
    // Both targets are stopped, because a scale animation also runs a fade on the canvas group.
    Tweens::Kill(*_canvasGroup);
    Tweens::Kill(GetTransform());
}

}  // namespace fenwold
