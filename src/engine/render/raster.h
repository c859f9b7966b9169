#pragma once

#include "engine/render/bitmap.h"

struct SDL_Surface;

namespace fenwold {

/// Vector art turned into pixels. Only the part that is not clear is kept: a face or a limb takes up little
/// of its canvas.
struct Raster {
    /// `place` is where the art's own rectangle lies in `surface`.
    static Raster From(SDL_Surface& surface, Rect place);

    /// Beyond this, sampling the bitmap gives nothing but clear texels.
    Rect Visible() const;

    Bitmap bitmap;
    /// Where the art's own rectangle lies, counted in the bitmap's texels.
    Rect texels;
};

/// Art is rasterised only at a ladder of sizes, half an octave apart, and drawn from a rung between 1.4 and 2
/// times the size shown. Filtered down from there it is as sharp as if it had been rasterised in place, at
/// any angle and between pixels, and what grows or shrinks needs few rasters.
constexpr float kOversampling = 1.41f;

/// The size of a raster that is copied pixel for pixel. It is rounded up, so that tiles leave no gap.
inline Vec2 WholePixels(Vec2 pixels) {
    constexpr float kRoundingError = 0.01f;
    return {std::ceil(pixels.x - kRoundingError), std::ceil(pixels.y - kRoundingError)};
}

/// The lowest rung of at least that many pixels.
inline int LadderSize(float pixels, int smallest, int largest) {
    const float size = std::clamp(pixels, static_cast<float>(smallest), static_cast<float>(largest));
    return RoundToInt(std::exp2(std::ceil(2 * std::log2(size)) / 2));
}

}  // namespace fenwold
