#include "engine/render/bitmap.h"

#include <stdexcept>

#include "engine/render/sdl_handles.h"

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
    if (alpha == 0) return {0, 0, 0, 0};
    auto share = [&](int shift) { return Clamp01(static_cast<float>((texel >> shift) & 0xFF) / alpha); };
    return {share(16), share(8), share(0), alpha / 255};
}

Bitmap::Bitmap(int width, int height, std::vector<Texel> texels)
    : _width(width), _height(height), _texels(std::move(texels)), _visible(FindVisible()), _id(++lastId) {}

Bitmap Bitmap::FromArt(SDL_Surface& surface) {
    const int width = surface.w + 2 * kMargin;
    const int height = surface.h + 2 * kMargin;
    std::vector<Texel> texels(static_cast<std::size_t>(width) * height);
    Texel* first = &texels[kMargin * width + kMargin];
    const int pitch = width * static_cast<int>(sizeof(Texel));
    constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          kFormat, first, pitch) != 0 ||
        SDL_PremultiplyAlpha(surface.w, surface.h, kFormat, first, pitch, kFormat, first, pitch) != 0) {
        throw std::runtime_error(std::string("Cannot convert pixels: ") + SDL_GetError());
    }
    return {width, height, std::move(texels)};
}

Rect Bitmap::FindVisible() const {
    int left = _width, right = -1, top = _height, bottom = -1;
    for (int y = 0; y < _height; ++y) {
        const Texel* row = Row(y);
        int first = 0, last = _width - 1;
        while (first <= last && row[first] == 0) ++first;
        if (first > last) continue;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    // A texel tints samples as far as the centres of its neighbours.
    return {{static_cast<float>(left) - 0.5f, static_cast<float>(top) - 0.5f},
            {static_cast<float>(right - left + 2), static_cast<float>(bottom - top + 2)}};
}

const Bitmap& Bitmap::Silhouette() const {
    if (!_silhouette) {
        std::vector<Texel> white = _texels;
        for (Texel& texel : white) texel = (texel >> 24) * 0x01010101u;
        _silhouette = std::make_unique<Bitmap>(_width, _height, std::move(white));
    }
    return *_silhouette;
}

}  // namespace fenwold
