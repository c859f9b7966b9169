#pragma once

#include "engine/core/math.h"

namespace fenwold {

/// The picture that the game draws, in pixels with the origin at the bottom left. It has the window's own
/// (native) size unless the game has asked for a lower resolution, and is then stretched over the window.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static int NativeWidth();
    static int NativeHeight();

    /// Kept as a share of the native size, so it follows the window when that is resized.
    static void SetResolution(int width, int height);

    /// For the host.
    static void SetNativeSize(int width, int height);
};

}  // namespace fenwold
