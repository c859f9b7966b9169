#pragma once

#include "scenes/kit/area.h"

namespace fenwold::kit {

/// The game's name on its sign, afloat; 900 by 480.
void Title(const Area& area, Vec2 at);

}  // namespace fenwold::kit
