/*
 * Builds a scene with a dropdown of demo panels and a button that shows the picked one. The
 * controller links them: it holds the dropdown and one sample per panel class, follows the changes
 * of the dropdown and answers the button. The options are set last, when both the dropdown and the
 * samples are in place.
 */
#include "scenes/demo/demo_scene.h"

#include "engine/render/camera.h"
#include "engine/ui/dropdown.h"
#include "scenes/demo/demo_panels.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/title.h"
#include "studio/demo/ui_scene_controller.h"

namespace fenwold {
namespace {

constexpr Vec2 kOptionSize{660, 110};

// Given to the dropdown as its item template: options are made by calling it, not in advance.
Ref<Button> BuildOption(Transform& list) {
    const kit::ButtonArea option = kit::Area(*list.AsRect()).BareButton("Option", {}, kOptionSize);
    option.Well({}, kOptionSize).Caption("", {}, kit::kBody);
    return option.button;
}

Ref<Dropdown> BuildDropdown(const kit::Area& area, Vec2 at) {
    constexpr Vec2 kBoxSize{720, 130};
    constexpr Vec2 kListSize{720, 540};
    constexpr Vec2 kBeyondAnyWindow{20000, 20000};

    const kit::Area box = area.Plate(kit::kBlueTile, at, kBoxSize);
    box.GetRect().name = "UpdateDropdown";
    auto& dropdown = box.Add<Dropdown>();
    dropdown.targetGraphic = box.GetRect().GetComponent<Image>();
    dropdown.targetGraphic->raycastTarget = true;
    dropdown.captionText = box.Label("captionText", {-30, 4}, kit::Plain(54), 540);
    const Ref<Image> arrow = box.From(kit::kRight).Icon("icons/chevron", {-70, 4}, 56);
    arrow->color = kit::kBlue.edge;
    arrow->GetTransform().localEulerAngles.z = -90;

    // A tap anywhere beside the open list closes it.
    const kit::Area list = area.Group("List");
    // Lies inside the list's group, so it is there to catch taps only while the list is shown.
    const kit::Area outside = list.Group("", {}, kBeyondAnyWindow);
    outside.Add<Graphic>();
    outside.Add<Button>().onClick.Add({&dropdown, &Dropdown::Hide});
    // From centre to centre it is half of both heights and a gap of 6. For the box at height 65
    // that gives 65 - 335 - 6 = -276.
    const Vec2 below = at - Vec2{0, (kBoxSize.y + kListSize.y) / 2 + 6};
    dropdown.itemContainer = list.Plate(kit::kTile, below, kListSize).Column({0, 4}, 12);
    dropdown.itemTemplate = BuildOption;
    dropdown.list = list;
    return dropdown;
}

// They never wake: each only stands for its class, whose real panel comes from the catalogue.
std::vector<IDemoPanel*> BuildPanelSamples(Transform& parent) {
    Transform& samples = parent.CreateChild("Samples");
    // Switched off before the panels are added, since one added to an active object could wake at
    // once.
    samples.SetActive(false);
    return {&samples.Add<DemoPopup>(), &samples.Add<DemoBottomPopup>(), &samples.Add<DemoSidePopup>(),
            &samples.Add<DemoShopScreen>()};
}

}  // namespace

void BuildDemoScene(Transform& root) {
    root.CreateChild("Main Camera").Add<Camera>().background = kit::kSky;
    const kit::Area window = kit::Backdrop(root, {.sunburstHeight = 0.8f});
    kit::Shore(window);
    window.GetRect().name = "Demo";
    auto& controller = window.Add<UISceneController>();

    const kit::Area screen = kit::SafeColumn(window.GetRect());
    kit::Title(screen, {0, 560});
    const kit::Area card = kit::Card(screen, "Pick a Panel", {0, -70}, {860, 560});
    card.Button("ShowPanel", "Show", {0, -130}, kit::kGreen, {420, 160})
        .WithIcon("icons/play")
        .OnClick(&controller, &UISceneController::ShowPanel);

    controller.dropdown = BuildDropdown(card, {0, 65});
    // The listener is given a number with the change but drops it, because UpdateDropdown takes no
    // arguments.
    controller.dropdown->onValueChanged.Add(
        {&controller, [&controller](int) { controller.UpdateDropdown(); }});
    controller.demoPanels = BuildPanelSamples(window.GetRect());
    controller.SetDropDownOptions();
}

}  // namespace fenwold
