#pragma once

#include <span>
#include <string_view>

#include "engine/core/transform.h"
#include "studio/ui/ui_panel_type.h"

namespace fenwold {

class GameHelper {
public:
    /// The layer of a panel: the first of "Screen", "Popup" and "Noti" that its name contains.
    static PanelType GetPanelType(std::string_view name);

    static void SetActive(std::span<const Ref<SceneObject>> list, bool on);
    /// Child number `exception`, if there is one, is switched the other way.
    static void SetChildActive(Ref<Transform> parent, bool on, int exception);
};

}  // namespace fenwold
