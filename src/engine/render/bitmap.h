#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace fenwold {

/// 0xAARRGGBB with the colour already multiplied by alpha, so that filtering leaves no dark fringe.
using Texel = std::uint32_t;

Texel ToTexel(Color color);
Color ToColor(Texel texel);

/// Pixels that never change, row by row from the top.
class Bitmap {
public:
    Bitmap(int width, int height, std::vector<Texel> texels);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const Texel* Row(int y) const { return _texels.data() + static_cast<std::size_t>(y) * _width; }
    /// Never used again for other pixels.
    std::uint64_t Id() const { return _id; }

    /// The same shape in white.
    const Bitmap& Silhouette() const;

private:
    int _width;
    int _height;
    std::vector<Texel> _texels;
    std::uint64_t _id;
    mutable std::unique_ptr<Bitmap> _silhouette;
};

}  // namespace fenwold
