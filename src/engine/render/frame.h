#pragma once

#include <cstdint>

#include "engine/render/picture.h"

namespace fenwold {

class RenderTarget;

/// What the player sees: the main camera's view of the world, and the canvases.
void DrawFrame(RenderTarget& target);

/// The frame as it stands, at the screen's size. It needs no display.
Picture TakeScreenshot();

/// The slow work that drawing has done since the program started. A steady frame adds to neither.
struct RenderCounters {
    static inline std::int64_t svgRasterisations = 0;
    static inline std::int64_t glyphRenders = 0;
};

}  // namespace fenwold
