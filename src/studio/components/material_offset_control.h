#pragma once

#include "engine/core/component.h"

namespace fenwold {

/// Holds a texture offset for its object. Nothing reads it.
class MaterialOffsetControl : public Component {
public:
    Vec2 offset;
};

}  // namespace fenwold
