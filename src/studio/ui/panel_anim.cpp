/*
 * Runs the entrance and exit of a `UIPanel` as a fade, a scale or a slide. The `popup` moves if
 * there is one, else the whole root canvas. `Setup` must come first, because it sets the `_target`
 * that the animations work on and records where the popup rests. Both start methods stop what is
 * running and put the popup back, then start a main tween, kept in `_playing`, whose completion
 * raises the matching event. After an exit the panel is hidden as well.
 */
#include "studio/ui/panel_anim.h"

#include "engine/core/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "studio/ui/anim_timing.h"
#include "studio/ui/ui_panel.h"

namespace fenwold {
namespace {

// A whole canvas slides out by only this share of the screen.
constexpr float kCanvasExitShare = 0.25f;

// The way to the edge that a slide comes from or goes to; zero for the kinds that do not slide.
constexpr Vec2 SideOf(PanelAnim::AnimInType type) {
    using enum PanelAnim::AnimInType;
    // The comparisons count as 0 or 1, so `FromRight` gives {1, 0} and `FromBot` gives {0, -1}.
    return {static_cast<float>((type == FromRight) - (type == FromLeft)),
            static_cast<float>((type == FromTop) - (type == FromBot))};
}

constexpr Vec2 SideOf(PanelAnim::AnimOutType type) {
    using enum PanelAnim::AnimOutType;
    return {static_cast<float>((type == ToRight) - (type == ToLeft)),
            static_cast<float>((type == ToTop) - (type == ToBot))};
}

}  // namespace

void PanelAnim::Setup(UIPanel& target) {
    _target = target;
    // Must be read while the popup is at rest, since slides and `ResetPopup` return to this
    // position.
    if (popup) _initLocalPosition = popup->anchoredPosition;
}

Vec3 PanelAnim::PopupLocalPos() const {
    return Root().InverseTransformPoint(popup->Position());
}

void PanelAnim::StartAnimIn() {
    if (rootGraphic) {
        Tweens::Kill(*rootGraphic);
        rootGraphic->alpha = 1;
    }
    ResetPopup();
    Tweens::Kill(Root());
    Root().SetScale(1);
    // An earlier exit slide may have left the canvas shifted, and an entrance that does not slide
    // would not bring it back.
    if (!popup && SideOf(animOut) != Vec2{}) Root().SetLocalPosition({});
    if (animIn == AnimInType::None) return;

    const AnimTiming timing{animInTime, unscaleTime, delayAnimIn};
    const Easing easing{animInEasingType, animInCurve};
    if (animIn == AnimInType::FadeAlpha) {
        if (!rootGraphic) return;
        _playing = SetEasing(timing.Fade(*rootGraphic, 0, 1), easing);
    } else if (animIn == AnimInType::FromScale) {
        MovingPart().localScale = {initScale, initScale, 1};
        _playing = timing.Scale(MovingPart(), 1,
                                {separateAxisAnimIn,
                                 easing,
                                 {animInXAxisEasingType, animInXAxisCurve},
                                 {animInYAxisEasingType, animInYAxisCurve}});
    } else {
        _playing = timing.Apply(SlideIn(SideOf(animIn)), easing);
    }
    if (rootGraphic && animInFade && animIn != AnimInType::FadeAlpha) timing.FadeAlong(*rootGraphic, 0, 1);
    _playing.OnComplete({this, &PanelAnim::OnAnimInComplete});
}

void PanelAnim::StartAnimOut() {
    if (rootGraphic) Tweens::Kill(*rootGraphic);
    ResetPopup();
    // Completed and not killed, so that a canvas still on its way in reaches its final place
    // before the exit starts.
    Tweens::Complete(Root());
    // With `None`, neither the completion event nor `Hide` comes from here.
    if (animOut == AnimOutType::None) return;

    const AnimTiming timing{animOutTime, unscaleTime};
    const Easing easing{animOutEasingType, animOutCurve};
    if (animOut == AnimOutType::FadeAlpha) {
        // With nothing to fade the exit ends at once, so that the event is still raised and the
        // panel hidden.
        if (!rootGraphic) return OnAnimOutComplete();
        _playing = timing.Fade(*rootGraphic, 1, 0);
    } else if (animOut == AnimOutType::ToScale) {
        MovingPart().SetScale(1);
        _playing = timing.Scale(MovingPart(), targetScale,
                                {separateAxisAnimOut,
                                 easing,
                                 {animOutXAxisEasingType, animOutXAxisCurve},
                                 {animOutYAxisEasingType, animOutYAxisCurve}});
    } else {
        _playing = timing.Apply(SlideOut(SideOf(animOut)), easing);
    }
    if (rootGraphic && animOutFade && animOut != AnimOutType::FadeAlpha) timing.FadeAlong(*rootGraphic, 1, 0);
    _playing.OnComplete({this, &PanelAnim::OnAnimOutComplete});
}

void PanelAnim::OnAnimInComplete() {
    animInCompletedEvent.Invoke();
}

void PanelAnim::OnAnimOutComplete() {
    // Listeners run before the panel is hidden.
    animOutCompletedEvent.Invoke();
    CancelInvoke();
    _target->Hide();
}

Transform& PanelAnim::Root() const {
    return _target->root->GetTransform();
}

Transform& PanelAnim::MovingPart() const {
    return popup ? *popup : Root();
}

void PanelAnim::ResetPopup() {
    if (!popup) return;
    // Killed first, or a running tween would overwrite the values restored below.
    Tweens::Kill(*popup);
    popup->anchoredPosition = _initLocalPosition;
    popup->SetScale(1);
}

// In canvas units, like the positions that it is added to.
Vec2 PanelAnim::ScreenSize() const {
    // A canvas 1920 pixels wide with a scale factor of 1.5 is 1280 units wide.
    return _target->root->PixelSize() / _target->root->ScaleFactor();
}

// The move that takes the popup from where it is to just beyond that edge of the screen.
Vec2 PanelAnim::OffScreenOffset(Vec2 side) const {
    // `side * side` masks the axis that does not move and drops the sign. For side {1, 0}, a
    // screen 1280 wide and a centred-pivot popup 400 wide at x = 100, the offset is 840 - 100 =
    // 740. The popup's centre lands at 840 and its left edge at 640, the edge of the screen. To
    // the left it is -840 - 100 = -940.
    return side * (ScreenSize() + popup->Size()) / 2 - side * side * PopupLocalPos().XY();
}

Tween PanelAnim::SlideIn(Vec2 side) const {
    if (popup) {
        // The offset is worked out from the popup's present position, so `ResetPopup` must have
        // run before.
        popup->anchoredPosition += OffScreenOffset(side);
        return Tweens::AnchorPos(*popup, _initLocalPosition, animInTime);
    }
    Root().SetLocalPosition(side * ScreenSize());
    return Tweens::LocalMove(Root(), {}, animInTime);
}

Tween PanelAnim::SlideOut(Vec2 side) const {
    if (popup) return Tweens::AnchorPos(*popup, _initLocalPosition + OffScreenOffset(side), animOutTime);
    // On a screen 1280 units wide, `ToRight` moves the canvas by 320.
    return Tweens::LocalMove(Root(), side * ScreenSize() * kCanvasExitShare, animOutTime);
}

}  // namespace fenwold
