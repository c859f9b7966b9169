#pragma once

#include "engine/host/display.h"
#include "engine/render/sdl_handles.h"

namespace fenwold {

struct WindowOptions;

/// The game's window, and SDL for as long as that is open.
class Window {
public:
    /// Throws if there is no display.
    explicit Window(const WindowOptions& options);

    Display& GetDisplay() { return *_display; }
    /// On a dense screen there are more of these than of the units that the mouse moves in.
    SDL_Point PixelSize() const;
    SDL_Point UnitSize() const;
    int RefreshRate() const;

private:
    struct Video {
        Video();
        ~Video();
    };

    void SetIcon();

    Video _video;
    SdlHandle<SDL_Window> _window;
    std::unique_ptr<Display> _display;
};

}  // namespace fenwold
