#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

union SDL_Event;

namespace fenwold {

/// Reports the mouse's left button and the first finger down to `Input`.
class PointerReader {
public:
    /// Other events are ignored. `windowSize` is in the units that the mouse moves in.
    void Read(const SDL_Event& event, Vec2 windowSize);

private:
    std::optional<std::int64_t> _primaryFinger;
};

}  // namespace fenwold
