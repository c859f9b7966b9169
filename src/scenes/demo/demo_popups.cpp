/*
 * Builds three sample popups that differ in where they sit and how they come in: a dialog in the
 * middle, a sheet at the bottom and a dialog at the right edge. Each has a picture, a line of text
 * and a button that closes its own panel.
 */
#include "scenes/demo/demo_panels.h"
#include "scenes/kit/kit.h"
#include "studio/ui/panel_anim.h"

namespace fenwold {

Ref<DemoPopup> BuildDemoPopup(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<DemoPopup>(layer, "Popup", {820, 960});
    dialog.Showpiece("fruits/icons/04_plum", {0, 140}, 300);
    dialog.Passage("This one pops up in the middle of the screen.", {0, -140}, {660, 130});
    dialog.Button("Close", "Got it", {0, -330}, kit::kGreen).OnClick(panel, &UIPanel::Close);
    return panel;
}

Ref<DemoBottomPopup> BuildDemoBottomPopup(Transform& layer) {
    auto [panel, sheet] = kit::Sheet<DemoBottomPopup>(layer, "Bottom Popup", 600);
    // From here on, heights count from the top edge of the sheet, so they are negative.
    const kit::Area top = sheet.From(kit::kTop);
    top.Showpiece("fruits/icons/03_lime", {-270, -340}, 270);
    top.Passage("This one slides up from the bottom.", {190, -230}, {500, 130});
    top.Button("Close", "Got it", {190, -440}, kit::kGreen).OnClick(panel, &UIPanel::Close);
    return panel;
}

Ref<DemoSidePopup> BuildDemoSidePopup(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<DemoSidePopup>(layer, "Side Popup", {720, 1160});
    // Keeps the size and moves the dialog to the right edge: half of the width of 720 is 360, so a
    // centre 390 in from the edge leaves a gap of 30.
    dialog.GetRect().Place({-390, -30}, dialog.GetRect().Size(), kit::kRight);
    PanelAnim& anim = *panel->panelAnimator;
    anim.animIn = PanelAnim::AnimInType::FromRight;
    anim.animInTime = 0.4f;
    anim.animOut = PanelAnim::AnimOutType::ToRight;
    anim.animOutTime = 0.25f;

    dialog.Showpiece("fruits/icons/09_dragonfruit", {0, 190}, 360);
    dialog.Passage("This one slides in from the side.", {0, -180}, {520, 130});
    dialog.Button("Close", "Got it", {0, -410}, kit::kGreen).OnClick(panel, &UIPanel::Close);
    return panel;
}

}  // namespace fenwold
