/*
 * Declares the builder of the home screen.
 */
#pragma once

#include "game/ui/main_screen.h"

namespace fenwold {

Ref<MainScreen> BuildMainScreen(Transform& layer);

}  // namespace fenwold
