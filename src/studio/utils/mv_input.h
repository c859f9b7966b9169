#pragma once

#include "engine/core/math.h"

namespace fenwold {

/// The game's only reader of the pointer: the mouse's left button and the primary touch as one.
class MVInput {
public:
    static bool IsMouseDown();
    static bool IsMouseUp();
    static bool IsMouseHeld();
    /// In screen pixels from the bottom left.
    static Vec2 GetMousePosition();
};

}  // namespace fenwold
