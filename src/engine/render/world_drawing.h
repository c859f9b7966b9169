#pragma once

#include "engine/core/layers.h"
#include "engine/core/math.h"

namespace fenwold {

class Painter;

/// Every enabled renderer on those layers, in sorting order.
void DrawWorld(Painter& painter, const Affine& worldToScreen, LayerMask layers, int lowestOrder);

}  // namespace fenwold
