#pragma once

#include "engine/core/math.h"

namespace fenwold {

/// A font material: how letters are coloured, whatever their size.
struct TextStyle {
    Color face;
    Color outline{0, 0, 0, 1};
    /// How far the outline reaches beyond the letters, as a share of the font size: 0.1 is a bold one.
    float outlineWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace fenwold
