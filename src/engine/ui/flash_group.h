#pragma once

#include "engine/ui/canvas_element.h"

namespace fenwold {

/// One material for all the images on and below its object, so that a figure made of parts flashes as one.
class FlashGroup : public CanvasElement {
public:
    /// From 0 (their own colours) to 1 (a white silhouette).
    float fillPhase = 0;

    void Affect(CanvasState& state) const override {
        if (Enabled()) state.flash = std::max(state.flash, fillPhase);
    }
};

}  // namespace fenwold
