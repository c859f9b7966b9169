#pragma once

#include <vector>

#include "scenes/kit/area.h"

namespace fenwold {

/// The key bar, near the top of `window`. It never stops the pointer.
void BuildKeyBar(const kit::Area& window);

/// Fills `bar` with the shadow of each key that the player can hold. Answers the keys that cover them.
std::vector<Ref<RectTransform>> AddKeySlots(const kit::Area& bar);

}  // namespace fenwold
