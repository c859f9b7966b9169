#pragma once

#include "scenes/kit/area.h"

namespace fenwold {

/// The home screen's buttons for the daily reward, the lucky wheel and the online gift, at the sides of
/// `area` and level with its origin.
void BuildRewardButtons(const kit::Area& area);

}  // namespace fenwold
