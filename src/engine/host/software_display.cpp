#include "engine/host/software_display.h"

#include <stdexcept>

#include "engine/core/screen.h"
#include "engine/render/frame.h"

namespace fenwold {
namespace {

/// One thread draws this many pixels of the busiest screen in less than half a frame.
constexpr int kPixelsForAThread = 400'000;

int ThreadsFor(int pixels) {
    return std::min(pixels / kPixelsForAThread + 1, SDL_GetCPUCount());
}

}  // namespace

SoftwareDisplay::SoftwareDisplay(SDL_Window& window) : _window(window) {
    // Or SDL would start OpenGL after all, to show the pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION,
                SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") ? "1" : "0");
    if (!SDL_GetWindowSurface(&window)) {
        throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    }
}

void SoftwareDisplay::ShowFrame() {
    if (!_pixels || _pixels->Size() != Screen::Size()) Resize(Screen::Width(), Screen::Height());
    DrawFrame(*_target);
    _target->Finish();
    SDL_BlitScaled(_frame.get(), nullptr, SDL_GetWindowSurface(&_window), nullptr);
    SDL_UpdateWindowSurface(&_window);
}

void SoftwareDisplay::Resize(int width, int height) {
    _pixels.emplace(width, height, true);
    _target.emplace(*_pixels, ThreadsFor(width * height));
    _frame.reset(SDL_CreateRGBSurfaceWithFormatFrom(_pixels->Pixels(), width, height, 32,
                                                    width * static_cast<int>(sizeof(Texel)),
                                                    SDL_PIXELFORMAT_RGB888));
}

}  // namespace fenwold
