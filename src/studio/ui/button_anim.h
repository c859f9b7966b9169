#pragma once

#include "engine/core/animation_curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"
#include "studio/mv_behaviour.h"
#include "studio/ui/easing_type.h"

namespace fenwold {

class CanvasGroup;
class MVButton;
enum class TypeSound;
struct Easing;

/// Animates the `MVButton` on its object: in, out, and down while it is pressed, with a sound on release.
/// Showing and hiding need a canvas group on the object too.
class ButtonAnim : public MVBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class ShowAnimType { None, FadeIn, FromScale };
    enum class PressAnimType { None, Scale };
    enum class HideAnimType { None, FadeOut, ToScale };

    ButtonAnim();

    /// `None` unless set.
    TypeSound btnSound;
    bool unscaleTime = false;

    ShowAnimType showAnimType = ShowAnimType::None;
    float showAnimTime = 0.35f;
    float initScale = 0;
    bool separateAxisShowAnim = false;
    EasingType showAnimEasingType = EasingType::OutQuad;
    AnimationCurve showAnimCurve = AnimationCurve::EaseInOut();
    EasingType showAnimXAxisEasingType = EasingType::OutQuad;
    AnimationCurve showAnimXAxisCurve = AnimationCurve::EaseInOut();
    EasingType showAnimYAxisEasingType = EasingType::OutQuad;
    AnimationCurve showAnimYAxisCurve = AnimationCurve::EaseInOut();

    PressAnimType pressAnimType = PressAnimType::None;
    float pressAnimTime = 0.2f;
    float releaseAnimTime = 0.2f;
    Vec2 pressedTargetScale{0.95f, 0.95f};
    EasingType pressAnimEasingType = EasingType::OutQuad;
    AnimationCurve pressAnimCurve = AnimationCurve::EaseInOut();
    EasingType releaseAnimEasingType = EasingType::OutQuad;
    AnimationCurve releaseAnimCurve = AnimationCurve::EaseInOut();

    HideAnimType hideAnimType = HideAnimType::None;
    float hideAnimTime = 0.35f;
    float targetScale = 0;
    bool separateAxisHideAnim = false;
    EasingType hideAnimEasingType = EasingType::OutQuad;
    AnimationCurve hideAnimCurve = AnimationCurve::EaseInOut();
    EasingType hideAnimXAxisEasingType = EasingType::OutQuad;
    AnimationCurve hideAnimXAxisCurve = AnimationCurve::EaseInOut();
    EasingType hideAnimYAxisEasingType = EasingType::OutQuad;
    AnimationCurve hideAnimYAxisCurve = AnimationCurve::EaseInOut();

    /// For the builder: becomes the animation of the button on this object, in place of its colour change.
    void Reset();

    void ShowAnim(Action onComplete = {});
    void HideAnim(Action onComplete);
    /// Stops a hide animation, and undoes its fade.
    void ShowAtOnce();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Awake() override;

private:
    void AnimatePress(Vec3 scale, float seconds, const Easing& easing);
    void StopTweens();

    Ref<MVButton> _mvBtn;
    Ref<CanvasGroup> _canvasGroup;
    Tween _hiding;
    bool _isPressed = false;
};

}  // namespace fenwold
