#include "studio/utils/game_helper.h"

namespace fenwold {

PanelType GameHelper::GetPanelType(std::string_view name) {
    const auto contains = [name](std::string_view word) { return name.find(word) != std::string_view::npos; };
    if (contains("Screen")) return PanelType::Screen;
    if (contains("Popup")) return PanelType::Popup;
    if (contains("Noti")) return PanelType::Notification;
    return PanelType::None;
}

void GameHelper::SetActive(std::span<const Ref<SceneObject>> list, bool on) {
    for (const auto& object : list) object->SetActive(on);
}

void GameHelper::SetChildActive(Ref<Transform> parent, bool on, int exception) {
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        parent->GetChild(i).SetActive(i == exception ? !on : on);
    }
}

}  // namespace fenwold
