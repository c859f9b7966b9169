#include "engine/host/display.h"

#include <optional>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/host/gpu_display.h"
#include "engine/render/frame.h"
#include "engine/render/software_target.h"

namespace fenwold {
namespace {

class SoftwareDisplay : public Display {
public:
    explicit SoftwareDisplay(SDL_Window& window) : _window(window) {
        // Or SDL would start OpenGL after all, to show the pixels.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION,
                    SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") ? "1" : "0");
        if (!SDL_GetWindowSurface(&window)) {
            throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
        }
    }

    void ShowFrame() override {
        if (!_target || _target->Size() != Screen::Size()) Resize(Screen::Width(), Screen::Height());
        DrawFrame(*_target);
        SDL_BlitScaled(_frame.get(), nullptr, SDL_GetWindowSurface(&_window), nullptr);
        SDL_UpdateWindowSurface(&_window);
    }

private:
    void Resize(int width, int height) {
        _target.emplace(width, height, true);
        _frame.reset(SDL_CreateRGBSurfaceWithFormatFrom(_target->Pixels(), width, height, 32,
                                                        width * static_cast<int>(sizeof(Texel)),
                                                        SDL_PIXELFORMAT_RGB888));
    }

    SDL_Window& _window;
    std::optional<SoftwareTarget> _target;
    SdlHandle<SDL_Surface> _frame;
};

/// Without a card, OpenGL is itself emulated, which starts later and takes several times the memory and the
/// processor time of drawing in software. SDL_RENDER_DRIVER in the environment settles the matter either way.
bool ShouldUseGraphicsCard() {
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return SDL_strcasecmp(driver, "software") != 0;
    return Files::Exists("/dev/dri") || Files::Exists("/dev/nvidiactl") || Files::Exists("/dev/dxg");
}

}  // namespace

std::unique_ptr<Display> Display::Open(SDL_Window& window) {
    if (ShouldUseGraphicsCard()) {
        try {
            return std::make_unique<GpuDisplay>(window);
        } catch (const std::runtime_error& error) {
            Log::Warning("Drawing in software, as the graphics card cannot be used: {}", error.what());
        }
    }
    return std::make_unique<SoftwareDisplay>(window);
}

}  // namespace fenwold
