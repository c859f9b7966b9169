#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "scenes/kit/palette.h"

namespace fenwold {
class Image;
}

namespace fenwold::kit {

/// A picture of art/ui that stretches to any rectangle and keeps its corners.
struct Skin {
    std::string art;
    SpriteBorders borders;

    /// One with borders at its sides only grows in proportion with the rectangle's height.
    void ApplyTo(Image& image) const;
};

Skin Pill(const Theme& theme);
Skin Square(const Theme& theme);

inline const Skin kDialogSkin{"ui/dialog", {80, 80, 80, 92}};
inline const Skin kRibbon{"ui/ribbon", {110, 0, 110, 0}};
inline const Skin kWell{"ui/well", {48, 48, 48, 48}};
inline const Skin kBadge{"ui/badge", {33, 0, 33, 0}};
inline const Skin kTrack{"ui/track", {32, 0, 32, 0}};
inline const Skin kBarFill{"ui/fill", {26, 0, 26, 0}};
/// Cream, for a number over the world.
inline const Skin kPlate{"ui/plate", {56, 0, 56, 0}};
/// A translucent shade, for small things over the world.
inline const Skin kDarkPlate{"ui/plate_dark", {42, 0, 42, 0}};
/// Open in the middle.
inline const Skin kFrame{"ui/frame", {44, 44, 44, 44}};

// Raised cards: amber for the one that is due, green for one that is done, blue for the player's own.
constexpr SpriteBorders kTileBorders{40, 40, 40, 48};
inline const Skin kTile{"ui/tile_cream", kTileBorders};
inline const Skin kAmberTile{"ui/tile_amber", kTileBorders};
inline const Skin kGreenTile{"ui/tile_green", kTileBorders};
inline const Skin kBlueTile{"ui/tile_blue", kTileBorders};

}  // namespace fenwold::kit
