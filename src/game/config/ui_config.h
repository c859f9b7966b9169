#pragma once

#include <vector>

#include "engine/core/template.h"

namespace fenwold {

class MVButton;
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

    // Starting points for a tool that makes panels. The game itself builds from its kit and reads none.
    Template<UIPanel> screenTemplate;
    Template<UIPanel> popupTemplate;
    Template<MVButton> buttonTemplate;
};

}  // namespace fenwold
