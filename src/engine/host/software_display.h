#pragma once

#include <optional>

#include "engine/host/display.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/software_target.h"
#include "engine/render/threaded_target.h"

namespace fenwold {

/// Draws with the processor alone.
class SoftwareDisplay : public Display {
public:
    /// Throws if the window takes no pixels.
    explicit SoftwareDisplay(SDL_Window& window);

    void ShowFrame() override;

private:
    void Resize(int width, int height);

    SDL_Window& _window;
    std::optional<SoftwareTarget> _pixels;
    std::optional<ThreadedTarget> _target;
    /// `_pixels`, as SDL knows them.
    SdlHandle<SDL_Surface> _frame;
};

}  // namespace fenwold
