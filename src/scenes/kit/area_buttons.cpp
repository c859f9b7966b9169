/*
 * Builds buttons in layers: BareButton makes the object with its animation and touch target,
 * WithFace adds a skin, and a label or icon goes in front. ButtonArea is passed by value, and each
 * step returns a copy with its new `label` or `icon` set, so callers must go on with the returned
 * one. The copies share the same button in the scene.
 */
#include "engine/ui/canvas_group.h"
#include "game/audio/type_sound.h"
#include "scenes/kit/area.h"
#include "studio/ui/button_anim.h"
#include "studio/widgets/toggle_button.h"

namespace fenwold::kit {
namespace {

/// A button's lip takes up its foot, so the middle of its face is this share of the height above its centre.
constexpr float kFaceRise = 0.055f;

void AddButtonAnim(MVButton& button) {
    auto& anim = button.GetSceneObject().Add<ButtonAnim>();
    // Comes before the settings below, so that restoring defaults cannot undo them.
    anim.Reset();
    anim.btnSound = TypeSound::Button;
    // Keeps buttons moving while the game's time is stopped.
    anim.unscaleTime = true;
    anim.pressAnimType = ButtonAnim::PressAnimType::Scale;
    anim.pressedTargetScale = {0.93f, 0.9f};
    anim.pressAnimTime = 0.07f;
    anim.releaseAnimEasingType = EasingType::OutBack;
    anim.showAnimType = ButtonAnim::ShowAnimType::FromScale;
    anim.showAnimEasingType = EasingType::OutBack;
    anim.hideAnimType = ButtonAnim::HideAnimType::ToScale;
    anim.hideAnimTime = 0.2f;
}

// The face added last becomes the button's target graphic, the one that its state colours tint.
ButtonArea WithFace(ButtonArea area, const Skin& skin) {
    Image& face = AddImage(area.Overlay("Face").GetRect());
    skin.ApplyTo(face);
    area.button->targetGraphic = face;
    return area;
}

ButtonArea WithLabel(ButtonArea pill, std::string_view text, const Theme& theme) {
    const Vec2 size = pill.GetRect().Size();
    // All measures follow the button's size. At 340 by 150 the text sits 8.25 above the centre, in
    // letters of 63, and may be 280 wide.
    pill.label = pill.Caption(text, {0, size.y * kFaceRise}, Outlined(size.y * 0.42f, theme.edge),
                              size.x - size.y * 0.4f);
    return pill;
}

}  // namespace

ButtonArea Area::BareButton(std::string name, Vec2 at, Vec2 size) const {
    const Area area = Group(std::move(name), at, size);
    area.Add<CanvasGroup>();
    auto& button = area.Add<MVButton>();
    AddButtonAnim(button);

    // How much the button falls short of the least touch size. A 100 by 60 button lacks 10 and 50,
    // so margins of -5 and -25 bring its target to 110 by 110; a large button gets no extra.
    const Vec2 shortfall{std::max(0.0f, kMinTouchSize - size.x), std::max(0.0f, kMinTouchSize - size.y)};
    area.Overlay("TouchTarget", -shortfall / 2).Add<Graphic>();
    return ButtonArea(button);
}

ButtonArea Area::Button(std::string name, std::string_view text, Vec2 at, const Theme& theme,
                        Vec2 size) const {
    return WithLabel(WithFace(BareButton(std::move(name), at, size), Pill(theme)), text, theme);
}

ButtonArea Area::WaitingButton(std::string name, Vec2 at, const Theme& theme, Vec2 size) const {
    // The coloured face vanishes from over a grey one.
    const ButtonArea pill =
        WithFace(WithFace(BareButton(std::move(name), at, size), Pill(kGrey)), Pill(theme));
    // The themed face was added second, so it is the one that turns transparent, and the grey one
    // under it keeps its colour.
    pill.button->disabledColor = kWhite.WithAlpha(0);
    return WithLabel(pill, "", theme);
}

ButtonArea Area::IconButton(std::string name, const std::string& art, Vec2 at, const Theme& theme,
                            float size) const {
    ButtonArea square = WithFace(BareButton(std::move(name), at, {size, size}), Square(theme));
    square.icon = square.Icon(art, {0, size * kFaceRise}, size * 0.66f);
    return square;
}

// Needs a label, whose box it narrows and moves right. On a 340 by 150 button the icon is 75 and
// its room 90, so the label shrinks from 280 to 190 and shifts by 45. A text 100 wide then spans
// -5 to 95 and the icon -95 to -20, which centres the pair. Call it once, as each call narrows the
// label again.
ButtonArea ButtonArea::WithIcon(const std::string& art) const {
    const float iconSize = GetRect().Size().y * 0.5f;
    const float iconRoom = iconSize * 1.2f;

    RectTransform& words = label->GetRectTransform();
    words.sizeDelta.x -= iconRoom;
    words.anchoredPosition.x += iconRoom / 2;
    // An empty label gets its text later, so the icon is placed as if the words filled their box.
    // Otherwise the width is capped at the box, since longer text shrinks to fit.
    const float wordsWidth =
        label->GetText().empty() ? words.sizeDelta.x : std::min(label->PreferredSize().x, words.sizeDelta.x);

    ButtonArea result = *this;
    result.icon = Icon(art, {(iconSize - iconRoom - wordsWidth) / 2, words.anchoredPosition.y}, iconSize);
    return result;
}

Ref<ToggleButton> Area::Toggle(std::string name, Vec2 at) const {
    constexpr Vec2 kSize{200, 104};
    const ButtonArea control = BareButton(std::move(name), at, kSize);
    // Whoever is told of the change clicks, after it: a switch for the sound must not be heard going off.
    control.button->buttonAnim->btnSound = TypeSound::None;

    auto& toggle = control.Add<ToggleButton>();
    toggle.on = control.Icon("ui/switch_on", {}, kSize)->GetTransform();
    toggle.off = control.Icon("ui/switch_off", {}, kSize)->GetTransform();
    // Both pictures lie in the same place, so the right one is chosen here, once `on` and `off`
    // are set.
    toggle.UpdateVisual();
    control.OnClick(&toggle, &ToggleButton::Toggle);
    return toggle;
}

}  // namespace fenwold::kit
