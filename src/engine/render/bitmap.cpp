/*
 * Converts colours to premultiplied texels and back, and gives each bitmap an id of its own and a
 * white silhouette on request.
 */
#include "engine/render/bitmap.h"

namespace fenwold {
namespace {

std::uint64_t lastId = 0;

}  // namespace

Texel ToTexel(Color color) {
    const float alpha = Clamp01(color.a);
    auto level = [alpha](float share) { return static_cast<Texel>(Clamp01(share) * alpha * 255 + 0.5f); };
    return level(1) << 24 | level(color.r) << 16 | level(color.g) << 8 | level(color.b);
}

Color ToColor(Texel texel) {
    const auto alpha = static_cast<float>(texel >> 24);
    // Nothing is left of the colour at zero alpha, and the division would be 0 by 0.
    if (alpha == 0) return {0, 0, 0, 0};
    auto share = [&](int shift) { return Clamp01(static_cast<float>((texel >> shift) & 0xFF) / alpha); };
    return {share(16), share(8), share(0), alpha / 255};
}

Bitmap::Bitmap(int width, int height, std::vector<Texel> texels)
    : _width(width), _height(height), _texels(std::move(texels)), _id(++lastId) {}

const Bitmap& Bitmap::Silhouette() const {
    if (!_silhouette) {
        std::vector<Texel> white = _texels;
        // Copies alpha into all four bytes: 0x80 becomes 0x80808080, which is premultiplied white
        // at that alpha.
        for (Texel& texel : white) texel = (texel >> 24) * 0x01010101u;
        _silhouette = std::make_unique<Bitmap>(_width, _height, std::move(white));
    }
    return *_silhouette;
}

}  // namespace fenwold
