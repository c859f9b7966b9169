#pragma once

#include "engine/core/math.h"

namespace fenwold {

/// The mouse's left button, or the primary touch, as it stands for this frame.
struct PointerState {
    /// In screen pixels from the bottom left.
    Vec2 position;
    bool wentDown = false;
    bool wentUp = false;
    bool isDown = false;
};

enum class PointerDevice { Mouse, Touch };
enum class PointerAction { Move, Press, Release };

class Input {
public:
    static const PointerState& Mouse();
    /// Nothing unless the touch screen is the device last used, so that a laptop with both still aims by
    /// mouse.
    static const PointerState* Touch();
    /// Whichever was last used.
    static const PointerState& Pointer();

    /// A counted switch for components that follow a finger; the primary touch is reported either way.
    static void SetEnhancedTouch(bool enabled);
    static bool EnhancedTouchEnabled();

    /// For the host. `place` is a share of the screen from its top left. A frame takes at most one press or
    /// release, so that a quick tap is seen as both, in order.
    static void Report(PointerDevice device, PointerAction action, Vec2 place);

private:
    friend class Engine;
    static void BeginFrame(bool gameRuns);
};

}  // namespace fenwold
