#pragma once

#include "game/config/ui_config.h"

namespace fenwold {

/// The template of every screen and popup.
std::vector<PanelTemplate> PanelCatalogue();

}  // namespace fenwold
