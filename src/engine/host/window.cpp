/*
 * Starts SDL's video, opens a window of a fitting size and gives it a display to draw with,
 * throwing if any of these fails. The members depend on one another in the order of their
 * declaration, video, window and display, so they are destroyed in reverse and SDL quits last.
 * Afterwards the object only answers questions about its size and refresh rate, which can change
 * as the window is resized or moved.
 */
#include "engine/host/window.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "engine/host/window_host.h"

namespace fenwold {
namespace {

constexpr float kPortraitAspect = 9.0f / 16.0f;
/// Leaves room for the title bar.
constexpr float kShareOfDesktopHeight = 0.9f;
constexpr SDL_Point kFallbackSize{540, 960};
constexpr SDL_Point kSmallestSize{180, 320};
constexpr int kUsualRefreshRate = 60;
constexpr int kIconPixels = 128;

/// With no display SDL falls back on a driver that shows nothing, and reports success.
bool IsVisibleDriver(std::string_view driver) {
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

SDL_Point StartingSize(const WindowOptions& options) {
    // Both must be given; a width without a height is ignored.
    if (options.width > 0 && options.height > 0) return {options.width, options.height};
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallbackSize;
    // The tighter of the two limits decides. A usable area of 1920 by 1080 allows a height of 972,
    // giving 547 by 972; one of 500 by 1000 is limited by its width, giving 500 by 889.
    const float height = std::min(static_cast<float>(desktop.h) * kShareOfDesktopHeight,
                                  static_cast<float>(desktop.w) / kPortraitAspect);
    return {RoundToInt(height * kPortraitAspect), RoundToInt(height)};
}

}  // namespace

Window::Video::Video() {
    // Each tap and each click is to be reported once, as what it is.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL would otherwise handle SIGINT and SIGTERM itself, which is left to QuitSignals. Like the
    // other hints here, it must be set before SDL_Init.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // By default SDL holds off the screensaver and, on X11, asks for compositing to be bypassed;
    // these two lines turn both off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The driver has a name only once SDL_Init has succeeded, so the order of the two tests
    // matters: a null name cannot become a string_view.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !IsVisibleDriver(SDL_GetCurrentVideoDriver())) {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error(
            "There is no display to open a window on. To run the game without one, use "
            "build/fenwold-playtest.");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowOptions& options) {
    const SDL_Point size = StartingSize(options);
    // Hidden at first, as starting the graphics card may make the window anew.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, flags));
    // Throwing here or in a later step still destroys the members already built, so the window
    // closes and Video quits SDL.
    if (!_window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    _display = Display::Open(*_window);
    SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);
    SetIcon();
    SDL_ShowWindow(_window.get());
    // Nothing is typed, so no keyboard should come up on a touch screen.
    SDL_StopTextInput();
}

void Window::SetIcon() {
    const std::string svg = Assets::Read("art/app_icon.svg");
    // The stream points into the string without copying it, so the string has to outlive the
    // loading.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const SdlHandle<SDL_Surface> icon(stream ? IMG_LoadSizedSVG_RW(stream, kIconPixels, kIconPixels)
                                             : nullptr);
    // The loader leaves the stream open whether or not it succeeds.
    if (stream) SDL_RWclose(stream);
    if (!icon) throw std::runtime_error("Malformed picture " + Assets::Path("art/app_icon.svg"));
    SDL_SetWindowIcon(_window.get(), icon.get());
}

SDL_Point Window::PixelSize() const {
    SDL_Point size;
    SDL_GetWindowSizeInPixels(_window.get(), &size.x, &size.y);
    return size;
}

SDL_Point Window::UnitSize() const {
    SDL_Point size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // SDL reports an unknown rate as 0, and a failed query leaves the zero from above, so both get
    // the usual rate. The result is always positive, as FramePacer::Wait divides by it.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace fenwold
