/*
 * Assembles the frames that scenes and popups are filled into. A popup takes two steps: SetUpPanel
 * adds the canvas and a PanelAnim that fades, then SetUpDialog or SetUpSheet adds the dimming and
 * the box, and changes that same PanelAnim to scale or slide the box. The DialogArea that comes
 * back keeps a pointer to its panel, so that its cross can close it.
 */
#include "scenes/kit/panels.h"

#include "ads/banner/banner_height_adapter.h"
#include "ads/banner/banner_padding_adapter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"

namespace fenwold::kit {
namespace {

// A box 840 wide gets a ribbon of 670, and one 1000 wide is held to 780.
Ref<Text> AddRibbon(const Area& dialog, std::string_view title) {
    // It leaves the corner to the close button.
    const float width = std::min(dialog.GetRect().Size().x - 170, 780.0f);
    return dialog.From(kTop).Ribbon(title, {0, -10}, width);
}

}  // namespace

Area SceneCanvas(Transform& sceneRoot, std::string name) {
    const Area canvas(sceneRoot.CreateRect(std::move(name)));
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>().referenceResolution = kReferenceSize;
    return canvas;
}

Area Card(const Area& parent, std::string_view title, Vec2 at, Vec2 size) {
    const Area card = parent.Plate(kDialogSkin, at, size);
    AddRibbon(card, title);
    return card;
}

Area SafeArea(RectTransform& parent) {
    RectTransform& safe = parent.CreateRect("SafeArea").Stretch();
    safe.Add<BannerPaddingAdapter>();
    return Area(safe);
}

Area SafeColumn(RectTransform& parent) {
    const Area column = SafeArea(parent).Group("Content", {}, {kReferenceSize.x, 0});
    // Anchored to both ends, the group's height of 0 means no difference from the safe area, so
    // the column is as tall as that area.
    column.GetRect().anchorMin.y = 0;
    column.GetRect().anchorMax.y = 1;
    return column;
}

Ref<Image> Dim(RectTransform& parent) {
    auto& dim = parent.CreateRect("Dim").Stretch().Add<Image>();
    dim.type = ImageType::Solid;
    dim.color = kDim;
    return dim;
}

void SetUpPanel(UIPanel& panel) {
    SceneObject& object = panel.GetSceneObject();
    panel.root = object.Add<Canvas>();

    auto& anim = object.Add<PanelAnim>();
    anim.rootGraphic = object.Add<CanvasGroup>();
    anim.animIn = PanelAnim::AnimInType::FadeAlpha;
    anim.animInTime = 0.2f;
    anim.animOut = PanelAnim::AnimOutType::FadeAlpha;
    anim.animOutTime = 0.15f;
    // A notice may come and go while an ad's countdown holds game time.
    anim.unscaleTime = true;
    // SetUpDialog and SetUpSheet dereference this, so SetUpPanel has to run before either of them.
    panel.panelAnimator = anim;
}

DialogArea SetUpDialog(UIPanel& panel, std::string_view title, Vec2 size) {
    Dim(panel.GetRectTransform());
    // A little low, to make up for the ribbon on top.
    DialogArea dialog(SafeArea(panel.GetRectTransform()).Plate(kDialogSkin, {0, -30}, size).GetRect(), panel);
    dialog.title = AddRibbon(dialog, title);

    // Replaces the fade that SetUpPanel chose. Settings not touched here, such as the unscaled
    // time, stay in force.
    PanelAnim& anim = *panel.panelAnimator;
    anim.popup = dialog;
    anim.animIn = PanelAnim::AnimInType::FromScale;
    anim.animInEasingType = EasingType::OutBack;
    anim.animInTime = 0.28f;
    anim.initScale = 0.6f;
    anim.animOut = PanelAnim::AnimOutType::ToScale;
    anim.animOutEasingType = EasingType::InQuad;
    anim.animOutTime = 0.18f;
    anim.targetScale = 0.7f;
    return dialog;
}

DialogArea SetUpSheet(UIPanel& panel, std::string_view title, float height) {
    // The rounded foot stays below the screen.
    constexpr float kHiddenFoot = 120;
    Dim(panel.GetRectTransform());
    const Area bottom = Area(panel.GetRectTransform()).From(kBottom);
    DialogArea sheet(
        bottom.Plate(kDialogSkin, {0, -kHiddenFoot}, {kLargestDialog.x, height + kHiddenFoot}).GetRect(),
        panel);
    // Places the box by its foot, 120 below the screen's edge. A sheet of height 1090 is a box
    // 1210 tall whose top stands at 1090, and whatever the banner adds pushes that top upwards.
    sheet.GetRect().pivot.y = 0;
    sheet.Add<BannerHeightAdapter>();
    sheet.title = AddRibbon(sheet, title);

    PanelAnim& anim = *panel.panelAnimator;
    anim.popup = sheet;
    anim.animIn = PanelAnim::AnimInType::FromBot;
    anim.animInTime = 0.3f;
    anim.animOut = PanelAnim::AnimOutType::ToBot;
    anim.animOutEasingType = EasingType::InQuad;
    anim.animOutTime = 0.2f;
    return sheet;
}

ButtonArea DialogArea::CloseButton() const {
    return CornerButton("Close").OnClick(_panel, &UIPanel::Close);
}

ButtonArea DialogArea::CornerButton(std::string name) const {
    const ButtonArea cross =
        From(kTopRight).IconButton(std::move(name), "icons/close", {-26, -24}, kRed, 104);
    // Keeps the cross on its corner when StackContent lays out the other children.
    cross.Add<IgnoreLayout>();
    return cross;
}

void DialogArea::StackContent(float spacing) const {
    constexpr float kFoot = 70;
    auto& layout = Add<VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.padding.y = kFoot;
    layout.fitHeight = true;
    // A spacer that keeps the first item 20 clear of the ribbon. With a spacing of 24 it is 36
    // high, and 70 + 36 + 24 makes 130; from a spacing of 60 up it is 0. It has to come first in
    // the stack, so call this before adding content.
    Group("UnderRibbon", {}, {0, std::max(0.0f, kRibbonDepth + 20 - kFoot - spacing)});
}

}  // namespace fenwold::kit
