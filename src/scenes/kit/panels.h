#pragma once

#include "scenes/kit/area.h"
#include "studio/ui/panel_anim.h"
#include "studio/ui/ui_panel.h"

namespace fenwold::kit {

constexpr Vec2 kReferenceSize{1080, 1920};
/// A dialog of this size still fits, with its ribbon, above the banner of a 3:4 screen.
constexpr Vec2 kLargestDialog{1000, 1540};
/// How far the title ribbon reaches down into a dialog.
constexpr float kRibbonDepth = 110;

class DialogArea : public Area {
public:
    DialogArea(RectTransform& box, UIPanel& panel) : Area(box), _panel(&panel) {}

    /// A cross on the top right corner, which calls the panel's `Close`.
    ButtonArea CloseButton() const;
    /// The same cross, for a panel that leaves by another operation.
    ButtonArea CornerButton(std::string name) const;
    /// Stacks the active children from the top, and makes the dialog as tall as they need.
    void StackContent(float spacing) const;

    /// On the ribbon.
    Ref<Text> title;

private:
    UIPanel* _panel;
};

template <class T, class Content>
struct Built {
    Ref<T> panel;
    Content content;
};

/// A canvas that belongs to a scene: over the world and under every panel.
Area SceneCanvas(Transform& sceneRoot, std::string name);
/// A dialog's box and ribbon, for what is no popup of its own.
Area Card(const Area& parent, std::string_view title, Vec2 at, Vec2 size);

/// The part of `parent` that the banner leaves free.
Area SafeArea(RectTransform& parent);
/// The portrait column in the middle of the safe area: 1080 wide, and from 1720 high to well over 2000.
Area SafeColumn(RectTransform& parent);
/// Darkens all of `parent`, and stops the pointer.
Ref<Image> Dim(RectTransform& parent);

/// Gives the panel its canvas and a fade in and out.
void SetUpPanel(UIPanel& panel);
DialogArea SetUpDialog(UIPanel& panel, std::string_view title, Vec2 size);
DialogArea SetUpSheet(UIPanel& panel, std::string_view title, float height);

/// A panel that covers the whole window and shows nothing yet.
template <class T>
Built<T, Area> Blank(Transform& layer) {
    RectTransform& rect = layer.CreateRect(TypeName(typeid(T))).Stretch();
    T& panel = rect.Add<T>();
    SetUpPanel(panel);
    return {panel, Area(rect)};
}

/// A blank panel that belongs with one scene. It goes at once, or it would linger over the next.
template <class T>
Built<T, Area> Screen(Transform& layer) {
    const Built<T, Area> screen = Blank<T>(layer);
    screen.panel->panelAnimator->animOutTime = 0;
    return screen;
}

/// A cream box under a title ribbon, which pops in and out over the dimmed screen.
template <class T>
Built<T, DialogArea> Dialog(Transform& layer, std::string_view title, Vec2 size) {
    const Ref<T> panel = Blank<T>(layer).panel;
    return {panel, SetUpDialog(*panel, title, size)};
}

/// A dialog that slides up from the bottom of the screen. It grows by the banner's height, so lay it out from
/// its top.
template <class T>
Built<T, DialogArea> Sheet(Transform& layer, std::string_view title, float height) {
    const Ref<T> panel = Blank<T>(layer).panel;
    return {panel, SetUpSheet(*panel, title, height)};
}

}  // namespace fenwold::kit
