#pragma once

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"

namespace fenwold {

/// What an interface object inherits from the objects above it, for drawing and for the pointer alike.
struct CanvasState {
    Affine toScreen;
    /// In screen pixels.
    Rect clip;
    float alpha = 1;
    /// How far images are washed to white, 0 to 1.
    float flash = 0;
    bool isShown = true;
    bool blocksRaycasts = true;
};

/// A component that has a say in how its object, and everything below it, is drawn or hit.
class CanvasElement : public Component {
public:
    virtual void Affect(CanvasState& state) const = 0;
};

}  // namespace fenwold
