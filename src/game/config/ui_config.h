#pragma once

#include <vector>

#include "engine/core/template.h"

namespace fenwold {

class UIPanel;
enum class UiPanelType;

struct PanelTemplate {
    /// What `GetId` of the built panel answers.
    UiPanelType id;
    Template<UIPanel> prefab;
};

struct UiConfig {
    /// The panel catalogue. Of several entries with one id, the last counts.
    std::vector<PanelTemplate> panelInstances;
};

}  // namespace fenwold
