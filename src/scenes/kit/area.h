#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/kit/skin.h"
#include "studio/ui/mv_button.h"

namespace fenwold {
class RawImage;
class ToggleButton;
}  // namespace fenwold

namespace fenwold::kit {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};

/// However small a button is drawn, it takes taps over this much.
constexpr float kMinTouchSize = 110;
constexpr Vec2 kButtonSize{340, 150};
constexpr float kIconButtonSize = 124;
/// A counter's plate; give it more where there is room, so that a long number stays large.
constexpr float kCounterWidth = 320;

class ButtonArea;

/// An interface rectangle to build in. Each call adds a child, in front of the earlier ones, whose centre is
/// `at` from the area's centre (y up). Only buttons stop the pointer. Art is named as for `Sprite::Load`.
///
/// Playtest scripts know things by their objects' names: name a button after the operation it calls, and a
/// label after the field that refers to it.
class Area {
public:
    explicit Area(RectTransform& rect, Vec2 origin = kCenter) : _rect(&rect), _origin(origin) {}

    RectTransform& GetRect() const { return *_rect; }
    /// For a field that refers to a scene object.
    template <std::derived_from<SceneObject> T>
    operator Ref<T>() const requires std::derived_from<RectTransform, T> {
        return _rect;
    }
    template <class T>
    T& Add() const {
        return _rect->Add<T>();
    }

    /// The same area, with positions counted from another of its points: `screen.From(kTopLeft)`.
    Area From(Vec2 origin) const { return Area(*_rect, origin); }

    // Containers.
    Area Group(std::string name, Vec2 at = {}, Vec2 size = {}) const;
    /// As large as this area, less `margin` on each side.
    Area Overlay(std::string name, Vec2 margin = {}) const;
    Area Plate(const Skin& skin, Vec2 at, Vec2 size) const;
    Area Well(Vec2 at, Vec2 size) const { return Plate(kWell, at, size); }
    /// Swells and shrinks, to draw the eye to the button that is built in it.
    Area Throbbing(Vec2 at, Vec2 size) const;
    /// Scaled by this area's height over `naturalHeight`, within limits: it takes up the slack of a tall
    /// screen.
    Area Elastic(Vec2 at, float naturalHeight, float leastScale, float mostScale) const;
    // These three place their active children themselves, and take their size.
    Area Row(Vec2 at, float spacing) const;
    Area Column(Vec2 at, float spacing) const;
    Area Grid(Vec2 at, int columns, Vec2 cellSize, Vec2 spacing) const;

    // Pictures.
    /// Fitted inside `size`. With no art, it waits for its sprite.
    Ref<Image> Icon(const std::string& art, Vec2 at, Vec2 size) const;
    Ref<Image> Icon(const std::string& art, Vec2 at, float size) const { return Icon(art, at, {size, size}); }
    /// A framed place for a picture taken during play.
    Ref<RawImage> Picture(Vec2 at, Vec2 size) const;
    /// Slowly turning rays, to go behind a prize.
    Ref<Image> Rays(Vec2 at, float size, Color tint = kGold) const;
    /// A picture that rocks gently in its rays.
    void Showpiece(const std::string& art, Vec2 at, float size) const;

    // Text. It shrinks to fit; a `width` of 0 is the area's own, less a margin.
    Ref<Text> Label(std::string name, Vec2 at, const LabelStyle& style, float width = 0) const;
    /// Fixed wording, which no field refers to.
    Ref<Text> Caption(std::string_view text, Vec2 at, const LabelStyle& style, float width = 0) const;
    /// Several lines.
    Ref<Text> Paragraph(std::string name, Vec2 at, Vec2 size, const LabelStyle& style = kBody) const;
    /// Several lines of fixed wording.
    void Passage(std::string_view text, Vec2 at, Vec2 size, const LabelStyle& style = kBody) const;
    /// A title on a red ribbon.
    Ref<Text> Ribbon(std::string_view title, Vec2 at, float width) const;
    /// An icon and a number, centred together however long the number is.
    Ref<Text> Amount(std::string name, const std::string& art, Vec2 at, const LabelStyle& style) const;
    Ref<Text> CoinAmount(std::string name, Vec2 at, const LabelStyle& style = kNumber) const;
    /// A number on a cream plate, with an icon at its left end.
    Ref<Text> Counter(std::string name, const std::string& art, Vec2 at, float width = kCounterWidth) const;
    /// A counter that follows the player's coins.
    Ref<Text> CoinCounter(Vec2 at, float width = kCounterWidth) const;

    // Marks on the area's top right corner.
    /// A red count. Its parent object is the whole badge.
    Ref<Text> Badge(std::string name, std::string_view text = "") const;
    /// Says that this costs a video.
    Ref<Image> VideoBadge() const;

    // Controls.
    ButtonArea Button(std::string name, std::string_view text, Vec2 at, const Theme& theme,
                      Vec2 size = kButtonSize) const;
    /// Grey while it takes no taps. Its label is empty, for the time left.
    ButtonArea WaitingButton(std::string name, Vec2 at, const Theme& theme, Vec2 size) const;
    ButtonArea IconButton(std::string name, const std::string& art, Vec2 at, const Theme& theme,
                          float size = kIconButtonSize) const;
    /// Dips and clicks like any other, but shows only what is built in it.
    ButtonArea BareButton(std::string name, Vec2 at, Vec2 size) const;
    Ref<ToggleButton> Toggle(std::string name, Vec2 at) const;
    Ref<Slider> ProgressBar(Vec2 at, Vec2 size) const;
    /// Answers the coloured ring, whose fill amount runs round a faint whole one.
    Ref<Image> Ring(Vec2 at, float size) const;

private:
    RectTransform* _rect;
    Vec2 _origin;
};

/// A button, which can be built in like any area. `label` and `icon` are nothing where it has none.
class ButtonArea : public Area {
public:
    explicit ButtonArea(MVButton& control) : Area(control.GetRectTransform()), button(control) {}

    /// `handler` is a method of `owner`, or a lambda that lasts as long as it does.
    template <class Owner, class Handler>
    ButtonArea OnClick(const Owner& owner, Handler handler) const {
        button->onClick.Add({owner, handler});
        return *this;
    }

    /// Puts an icon to the left of the label.
    ButtonArea WithIcon(const std::string& art) const;

    Ref<MVButton> button;
    Ref<Text> label;
    Ref<Image> icon;
};

/// Names a fixed caption after the field that is about to refer to it.
Ref<Text> Named(std::string name, Ref<Text> caption);

/// An image over the whole of `rect` that lets the pointer through.
Image& AddImage(RectTransform& rect, Sprite sprite = {});

}  // namespace fenwold::kit
