#pragma once

#include <unordered_map>

#include "engine/host/display.h"
#include "engine/render/render_target.h"
#include "engine/render/sdl_handles.h"

namespace fenwold {

/// Draws through SDL's accelerated renderer.
class GpuDisplay : public Display, private RenderTarget {
public:
    /// Throws if there is no such renderer.
    explicit GpuDisplay(SDL_Window& window);

    void ShowFrame() override;
    void ForgetTextures() override { _textures.clear(); }

private:
    struct Upload {
        SdlHandle<SDL_Texture> texture;
        std::int64_t lastUsed = 0;
    };

    Vec2 Size() const override;
    bool IsWindow() const override { return true; }
    void Clear(Color color) override;
    void Draw(const Bitmap& bitmap, const Polygon& shape, const Affine& pixelsToTexels, Color tint) override;

    SDL_Texture* TextureOf(const Bitmap& bitmap);

    SdlHandle<SDL_Renderer> _renderer;
    /// By the id of their bitmap.
    std::unordered_map<std::uint64_t, Upload> _textures;
    std::int64_t _frame = 0;
    /// Window pixels for each pixel of the screen.
    Vec2 _stretch;
};

}  // namespace fenwold
