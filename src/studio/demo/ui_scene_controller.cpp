/*
 * Uses the dropdown's value directly as an index into demoPanels, so both must keep the same
 * order. Start picks the first panel, and throws if the list is empty.
 */
#include "studio/demo/ui_scene_controller.h"

#include "engine/ui/dropdown.h"
#include "studio/demo/demo_panel.h"

namespace fenwold {

void UISceneController::UpdateDropdown() {
    _panel = demoPanels.at(static_cast<std::size_t>(dropdown->Value()));
}

void UISceneController::ShowPanel() {
    if (!_panel) throw std::logic_error("No demo panel has been chosen");
    _panel->DemoShow();
}

void UISceneController::SetDropDownOptions() {
    std::vector<std::string> names;
    // Dereferenced, so that typeid gives the panel's own class and not IDemoPanel.
    for (const IDemoPanel* panel : demoPanels) names.push_back(TypeName(typeid(*panel)));
    dropdown->SetOptions(std::move(names));
}

void UISceneController::Start() {
    _panel = demoPanels.at(0);
}

}  // namespace fenwold
