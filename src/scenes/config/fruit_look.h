#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace fenwold {

/// What the templates of one fruit and of its effects are built from.
struct FruitLook {
    int level = 0;
    /// In world units.
    float radius = 0;
    Sprite body;
    /// Of its bursts.
    Color juice;
};

}  // namespace fenwold
