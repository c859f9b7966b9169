#include "scenes/demo/demo_panels.h"
#include "scenes/kit/kit.h"
#include "studio/ui/panel_anim.h"

namespace fenwold {
namespace {

void Slide(const UIPanel& panel, PanelAnim::AnimInType in, PanelAnim::AnimOutType out) {
    PanelAnim& anim = *panel.panelAnimator;
    anim.animIn = in;
    anim.animInTime = 0.4f;
    anim.animOut = out;
    anim.animOutTime = 0.25f;
}

void Mascot(const kit::Area& area, const std::string& art, Vec2 at, float size) {
    area.Rays(at, size * 1.7f);
    kit::Bob(area.Icon(art, at, size)->GetTransform(), 10, 2);
}

}  // namespace

Ref<DemoPopup> BuildDemoPopup(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<DemoPopup>(layer, "Popup", {820, 960});
    Mascot(dialog, "fruits/icons/04_plum", {0, 140}, 280);
    dialog.Paragraph("message", {0, -140}, {660, 130})
        ->SetText("This one pops up in the middle of the screen.");
    dialog.Button("Close", "Got it", {0, -330}, kit::kGreen).OnClick(panel, &UIPanel::Close);
    return panel;
}

Ref<DemoBottomPopup> BuildDemoBottomPopup(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<DemoBottomPopup>(layer, "Bottom Popup", {1000, 600});
    dialog.GetRect().Place({0, 330}, dialog.GetRect().Size(), kit::kBottom);
    Slide(*panel, PanelAnim::AnimInType::FromBot, PanelAnim::AnimOutType::ToBot);

    Mascot(dialog, "fruits/icons/03_lime", {-270, -40}, 250);
    dialog.Paragraph("message", {190, 70}, {500, 130})->SetText("This one slides up from the bottom.");
    dialog.Button("Close", "Got it", {190, -140}, kit::kGreen).OnClick(panel, &UIPanel::Close);
    return panel;
}

Ref<DemoSidePopup> BuildDemoSidePopup(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<DemoSidePopup>(layer, "Side Popup", {720, 1160});
    dialog.GetRect().Place({-390, -30}, dialog.GetRect().Size(), kit::kRight);
    Slide(*panel, PanelAnim::AnimInType::FromRight, PanelAnim::AnimOutType::ToRight);

    Mascot(dialog, "fruits/icons/09_dragonfruit", {0, 190}, 320);
    dialog.Paragraph("message", {0, -180}, {520, 130})->SetText("This one slides in from the side.");
    dialog.Button("Close", "Got it", {0, -410}, kit::kGreen).OnClick(panel, &UIPanel::Close);
    return panel;
}

}  // namespace fenwold
