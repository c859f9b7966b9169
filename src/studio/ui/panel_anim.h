#pragma once

#include "engine/core/animation_curve.h"
#include "engine/core/response.h"
#include "engine/tween/tween.h"
#include "studio/mv_behaviour.h"
#include "studio/ui/easing_type.h"

namespace fenwold {

class CanvasGroup;
class UIPanel;

/// Slides, fades or scales a panel in when it opens and out when it closes, and then hides it.
class PanelAnim : public MVBehaviour {
public:
    enum class AnimInType { None, FromTop, FromLeft, FromRight, FromBot, FadeAlpha, FromScale };
    enum class AnimOutType { None, ToTop, ToLeft, ToRight, ToBot, FadeAlpha, ToScale };

    AnimInType animIn = AnimInType::None;
    /// Also fades `rootGraphic` in during a slide or a scale.
    bool animInFade = true;
    Response<> animInCompletedEvent;
    float animInTime = 0.35f;
    float delayAnimIn = 0;
    float initScale = 0;
    bool separateAxisAnimIn = false;
    EasingType animInEasingType = EasingType::OutQuad;
    AnimationCurve animInCurve = AnimationCurve::EaseInOut();
    EasingType animInXAxisEasingType = EasingType::OutQuad;
    AnimationCurve animInXAxisCurve = AnimationCurve::EaseInOut();
    EasingType animInYAxisEasingType = EasingType::OutQuad;
    AnimationCurve animInYAxisCurve = AnimationCurve::EaseInOut();

    AnimOutType animOut = AnimOutType::None;
    bool animOutFade = true;
    Response<> animOutCompletedEvent;
    float animOutTime = 0.35f;
    float targetScale = 0;
    bool separateAxisAnimOut = false;
    EasingType animOutEasingType = EasingType::OutQuad;
    AnimationCurve animOutCurve = AnimationCurve::EaseInOut();
    EasingType animOutXAxisEasingType = EasingType::OutQuad;
    AnimationCurve animOutXAxisCurve = AnimationCurve::EaseInOut();
    EasingType animOutYAxisEasingType = EasingType::OutQuad;
    AnimationCurve animOutYAxisCurve = AnimationCurve::EaseInOut();

    /// Runs on real time, for a panel that shows while game time stands still.
    bool unscaleTime = false;
    /// The part that moves. Without one, the panel's whole canvas does.
    Ref<RectTransform> popup;
    /// What the fades act on, if anything.
    Ref<CanvasGroup> rootGraphic;

    /// Takes the moving part's present place as its resting place.
    void Setup(UIPanel& target);
    /// In the space of the panel's canvas.
    Vec3 PopupLocalPos() const;

    void StartAnimIn();
    void StartAnimOut();
    bool IsPlaying() const { return _playing.IsActive(); }

protected:
    virtual void OnAnimInComplete();
    virtual void OnAnimOutComplete();

private:
    Transform& Root() const;
    Transform& MovingPart() const;
    void ResetPopup();
    Vec2 ScreenSize() const;
    Vec2 OffScreenOffset(Vec2 side) const;
    Tween SlideIn(Vec2 side) const;
    Tween SlideOut(Vec2 side) const;

    Ref<UIPanel> _target;
    // The resting place, from its anchors, so that it holds when the window changes shape.
    Vec2 _initLocalPosition;
    Tween _playing;
};

}  // namespace fenwold
