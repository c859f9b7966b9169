/*
 * Draws a frame's polygons as textured triangles through an SDL renderer. ShowFrame first works
 * out the stretch from screen pixels to window pixels, then passes this object to DrawFrame as the
 * target for Clear and Draw. Draw gets its texture from TextureOf, which uploads a bitmap on first
 * use and keeps it by id until it has been idle for long enough. Blending takes colours as already
 * multiplied by their alpha.
 */
#include "engine/host/gpu_display.h"

#include <stdexcept>

#include "engine/core/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/frame.h"
#include "engine/render/polygon.h"

namespace fenwold {
namespace {

/// A texture that has not been drawn for about a minute is let go.
constexpr int kIdleFrames = 3600;

// Gives source + destination * (1 - source alpha), for colour and alpha alike. Half-transparent
// white is stored as 0.5 in each channel, so over black it gives 0.5; ordinary alpha blending
// would multiply again and give 0.25.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A texel holds alpha, red, green and blue from the top byte down: 0x80402010 becomes red 0x40,
// green 0x20, blue 0x10 and alpha 0x80.
SDL_Color ToSdl(Color color) {
    const Texel texel = ToTexel(color);
    auto channel = [texel](int shift) { return static_cast<Uint8>(texel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace

GpuDisplay::GpuDisplay(SDL_Window& window) {
    // SDL reads the first hint when it creates the renderer and the second when it creates a
    // texture, so both come before either.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    _renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Setting the mode also tests whether this renderer supports custom blending. The exception
    // makes Display::Open fall back on software.
    if (!_renderer || SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlend()) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

void GpuDisplay::ShowFrame() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    _stretch = {static_cast<float>(width) / Size().x, static_cast<float>(height) / Size().y};
    DrawFrame(*this);
    SDL_RenderPresent(_renderer.get());

    // Sweeps once in 3600 frames, so an idle texture can outlast one sweep: last drawn in frame 1,
    // it stays at 3600, as 1 is not below 0, and goes at 7200.
    if (++_frame % kIdleFrames == 0) {
        std::erase_if(_textures,
                      [this](const auto& entry) { return entry.second.lastUsed < _frame - kIdleFrames; });
    }
}

Vec2 GpuDisplay::Size() const {
    return Screen::Size();
}

void GpuDisplay::Clear(Color color) {
    const auto [r, g, b, a] = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer.get(), r, g, b, a);
    SDL_RenderClear(_renderer.get());
}

void GpuDisplay::Draw(const Bitmap& bitmap, const Polygon& shape, const Affine& pixelsToTexels, Color tint) {
    SDL_Texture* texture = TextureOf(bitmap);
    if (!texture) return;

    const SDL_Color color = ToSdl(tint);
    // SDL wants texture coordinates from 0 to 1. Clamping keeps a corner that falls just outside
    // the bitmap on its edge.
    auto vertexAt = [&](Vec2 pixel) {
        const Vec2 texel = pixelsToTexels.Apply(pixel);
        return SDL_Vertex{{pixel.x * _stretch.x, pixel.y * _stretch.y},
                          color,
                          {Clamp01(texel.x / static_cast<float>(bitmap.Width())),
                           Clamp01(texel.y / static_cast<float>(bitmap.Height()))}};
    };
    // A fan around corner 0 fills a convex shape: four corners give the triangles 0-1-2 and 0-2-3,
    // so six vertices. Fewer than three corners give none.
    const std::span<const Vec2> corners = shape.Corners();
    std::array<SDL_Vertex, 3 * Polygon::kMaxCorners> fan;
    int count = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (Vec2 corner : {corners[0], corners[i - 1], corners[i]}) fan[count++] = vertexAt(corner);
    }
    SDL_RenderGeometry(_renderer.get(), texture, fan.data(), count, nullptr, 0);
}

SDL_Texture* GpuDisplay::TextureOf(const Bitmap& bitmap) {
    Upload& upload = _textures[bitmap.Id()];
    upload.lastUsed = _frame;
    if (!upload.texture) {
        // If this fails, the entry stays empty, Draw skips the bitmap, and the next Draw tries
        // again.
        upload.texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, bitmap.Width(), bitmap.Height()));
        // The pitch relies on the rows lying end to end from Row(0). Pixels are copied once per
        // id, so a later change to them under the same id does not show while the texture is kept.
        SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap.Row(0),
                          bitmap.Width() * static_cast<int>(sizeof(Texel)));
        SDL_SetTextureBlendMode(upload.texture.get(), PremultipliedBlend());
    }
    return upload.texture.get();
}

}  // namespace fenwold
