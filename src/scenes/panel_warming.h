#pragma once

#include <initializer_list>

#include "studio/ui/ui_panel_type.h"

namespace fenwold {

class Transform;

/// Has the art of the panels that a scene can show made ready, in that order, from behind the loading screen.
void WarmPanels(Transform& sceneRoot, std::initializer_list<UiPanelType> panels);

}  // namespace fenwold
