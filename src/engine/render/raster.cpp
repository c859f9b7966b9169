/*
 * Turns an SDL surface into a trimmed bitmap with premultiplied alpha and a clear margin. The
 * art's bounds are found first, then that part is converted and the rectangle that places it is
 * shifted to match.
 */
#include "engine/render/raster.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace fenwold {
namespace {

/// The clear texels around art, which give it a smooth edge when it is turned.
constexpr int kMargin = 2;

const Uint32* RowOf(const SDL_Surface& surface, int y) {
    // The pitch is in bytes and may exceed the row's own width, while the pointer steps in whole
    // pixels.
    return static_cast<const Uint32*>(surface.pixels) + y * (surface.pitch / sizeof(Uint32));
}

/// Around every pixel that is not clear. It has no size if all are.
SDL_Rect InkBounds(const SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* row = RowOf(surface, y);
        int first = 0, last = surface.w - 1;
        while (first <= last && !(row[first] & alpha)) ++first;
        // A clear row is skipped, so the backward scan below is sure to meet a pixel that stops
        // it.
        if (first > last) continue;
        while (!(row[last] & alpha)) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

Raster Raster::From(SDL_Surface& surface, Rect place) {
    if (surface.format->BytesPerPixel != sizeof(Uint32))
        throw std::logic_error("Art must have 32-bit pixels");
    const SDL_Rect ink = InkBounds(surface);
    const int width = ink.w + 2 * kMargin;
    const int height = ink.h + 2 * kMargin;
    // Starts zeroed, which makes the margin clear. Art of 10 by 6 texels gets a bitmap of 14 by
    // 10, and wholly clear art one of 4 by 4.
    std::vector<Texel> texels(static_cast<std::size_t>(width) * height);

    constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    Texel* first = &texels[kMargin * width + kMargin];
    const int pitch = width * static_cast<int>(sizeof(Texel));
    if (ink.w > 0 &&
        (SDL_ConvertPixels(ink.w, ink.h, surface.format->format, RowOf(surface, ink.y) + ink.x, surface.pitch,
                           kFormat, first, pitch) != 0 ||
         SDL_PremultiplyAlpha(ink.w, ink.h, kFormat, first, pitch, kFormat, first, pitch) != 0)) {
        throw std::runtime_error(std::string("Cannot convert pixels: ") + SDL_GetError());
    }
    // Moves the rectangle from the surface's coordinates to the bitmap's. If the ink starts at x =
    // 5, a place that began at 0 now begins at -3, outside the bitmap, and keeps its size.
    place.min += Vec2{static_cast<float>(kMargin - ink.x), static_cast<float>(kMargin - ink.y)};
    return {Bitmap(width, height, std::move(texels)), place};
}

Rect Raster::Visible() const {
    // A texel tints samples as far as the centres of its neighbours.
    constexpr Vec2 kInset{kMargin - 0.5f, kMargin - 0.5f};
    const Vec2 size{static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
    // For 10 texels of ink in a bitmap 14 wide, this runs from 1.5 to 12.5, half a texel beyond
    // the ink on both sides.
    return {kInset, size - kInset * 2};
}

}  // namespace fenwold
