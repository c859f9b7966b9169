#pragma once

#include "engine/core/template.h"
#include "features/reward_ui.h"

namespace fenwold {

/// An icon of `iconSize` over its amount, for a light ground. It takes up 1.1 by 1.5 times that size.
Template<RewardUI> RewardTemplate(float iconSize);

}  // namespace fenwold
