#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace fenwold {

/// 0xAARRGGBB with the colour already multiplied by alpha, so that filtering leaves no dark fringe.
using Texel = std::uint32_t;

Texel ToTexel(Color color);
Color ToColor(Texel texel);

/// Pixels that never change, row by row from the top.
class Bitmap {
public:
    /// The clear texels around art, which give it a smooth edge when it is turned.
    static constexpr int kMargin = 2;

    Bitmap(int width, int height, std::vector<Texel> texels);
    /// A copy of `surface` inside a margin.
    static Bitmap FromArt(SDL_Surface& surface);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const Texel* Row(int y) const { return _texels.data() + static_cast<std::size_t>(y) * _width; }
    /// Beyond this, sampling gives nothing but clear texels.
    Rect Visible() const { return _visible; }
    /// Never used again for other pixels.
    std::uint64_t Id() const { return _id; }

    /// The same shape in white.
    const Bitmap& Silhouette() const;

private:
    Rect FindVisible() const;

    int _width;
    int _height;
    std::vector<Texel> _texels;
    Rect _visible;
    std::uint64_t _id;
    mutable std::unique_ptr<Bitmap> _silhouette;
};

}  // namespace fenwold
