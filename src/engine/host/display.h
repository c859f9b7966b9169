#pragma once

#include <memory>

struct SDL_Window;

namespace fenwold {

/// The way that frames get into a window.
class Display {
public:
    /// Through the graphics card if there is one. Throws if the window cannot be drawn in at all.
    static std::unique_ptr<Display> Open(SDL_Window& window);

    virtual ~Display() = default;

    /// Draws the game at the size of `Screen`, stretched over the window.
    virtual void ShowFrame() = 0;
    /// The graphics card has lost what it held.
    virtual void ForgetTextures() {}
};

}  // namespace fenwold
