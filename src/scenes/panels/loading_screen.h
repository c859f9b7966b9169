#pragma once

#include "game/loading/ui_loading.h"

namespace fenwold {

/// Switched off until a load begins.
Ref<UILoading> BuildLoadingScreen(Transform& layer);

}  // namespace fenwold
