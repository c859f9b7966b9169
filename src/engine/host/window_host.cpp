/*
 * Drives the engine from a desktop window: Run reads events, runs one frame and sleeps until the
 * next is due, over and over. Parts passes input, focus and minimising on, and the engine calls
 * back through Present and the other overrides. A request to quit is only noted, as a flag or a
 * caught signal, and ends the loop at the next PumpEvents, so it does not cut a frame short. The
 * host has to exist before the engine, which takes its window size and a pointer to it from
 * OptionsFor.
 */
#include "engine/host/window_host.h"

#include <utility>

#include "engine/audio/mixer_output.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/haptics.h"
#include "engine/host/network_watch.h"
#include "engine/host/pause_on_exit.h"
#include "engine/host/pointer_reader.h"
#include "engine/host/quit_signals.h"
#include "engine/host/window.h"

namespace fenwold {
namespace {

/// A signal need not wake the wait for an event, so a minimised game looks for one this often.
constexpr int kMinimisedWakeMilliseconds = 250;

}  // namespace

struct WindowHost::Parts {
    explicit Parts(const WindowOptions& options) : window(options) {}

    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(Uint8 event, Engine& engine);
    bool MustQuit() const { return isClosed || QuitSignals::Received(); }

    // First, because it starts SDL and quits it when destroyed: the members below are built after
    // that start and destroyed before that end.
    Window window;
    MixerOutput speakers;
    Haptics haptics;
    PointerReader pointer;
    NetworkWatch network;
    FramePacer pacer;
    bool isMinimised = false;
    bool isClosed = false;
};

void WindowHost::Parts::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) isClosed = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event, engine);
    if (event.type == SDL_RENDER_DEVICE_RESET) window.GetDisplay().ForgetTextures();
    // Mouse events come in units, not pixels. With two pixels to a unit, dividing by the pixel
    // size would halve every position.
    const SDL_Point size = window.UnitSize();
    pointer.Read(event, {static_cast<float>(size.x), static_cast<float>(size.y)});
}

void WindowHost::Parts::HandleWindowEvent(Uint8 event, Engine& engine) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.SetFocused(event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            isMinimised = true;
            engine.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // SDL also sends SHOWN when the window first appears, and one restore can bring
            // several of these events. Only the first after a minimise resumes the engine.
            if (!std::exchange(isMinimised, false)) break;
            engine.SetPaused(false);
            // Otherwise the next Wait would return the whole time spent minimised as the length of
            // one frame.
            pacer.Restart();
            break;
    }
}

WindowHost::WindowHost(const WindowOptions& options) : _parts(std::make_unique<Parts>(options)) {
    QuitSignals::Catch();
}

WindowHost::~WindowHost() = default;

std::string WindowHost::DefaultDataFolder() {
    // SDL allocates the path, so SDL_free has to release it.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("morvane", "fenwold"), SDL_free);
    if (!path)
        throw std::runtime_error(std::string("There is no folder to save the game in: ") + SDL_GetError());
    std::string folder = path.get();
    // SDL ends the path with a separator, so "saves/fenwold/" becomes "saves/fenwold".
    if (folder.ends_with('/')) folder.pop_back();
    return folder;
}

EngineOptions WindowHost::OptionsFor(std::string dataFolder) {
    const SDL_Point size = _parts->window.PixelSize();
    // The engine keeps this pointer, so the host must neither move nor go while the engine lives.
    return {.dataFolder = std::move(dataFolder), .screenWidth = size.x, .screenHeight = size.y, .host = this};
}

void WindowHost::Run(Engine& engine) {
    const PauseOnExit saveIfTheDisplayGoes(engine);
    // Leaves out the time spent loading since the window opened. The first frame is told that 0
    // seconds have passed.
    _parts->pacer.Restart();
    // Events are read after the wait, so that a frame acts on the freshest.
    for (double seconds = 0; PumpEvents(engine); seconds = WaitForNextFrame()) engine.Frame(seconds);
}

bool WindowHost::PumpEvents(Engine& engine) {
    SDL_Event event;
    // Runs once for a visible window. A minimised one stays in here, giving the engine no frames,
    // until an event restores it or the game must quit.
    do {
        // Given no event to fill, the wait leaves what arrives in the queue for the polling below.
        if (_parts->isMinimised) SDL_WaitEventTimeout(nullptr, kMinimisedWakeMilliseconds);
        while (SDL_PollEvent(&event)) _parts->Handle(event, engine);
    } while (_parts->isMinimised && !_parts->MustQuit());

    const SDL_Point size = _parts->window.PixelSize();
    // Done before each frame, so that a resized window counts from the very next one.
    Screen::SetNativeSize(size.x, size.y);
    _parts->network.Poll();
    return !_parts->MustQuit();
}

double WindowHost::WaitForNextFrame() {
    // Zero or less stands for the screen's own rate.
    const int asked = Device::TargetFrameRate();
    return _parts->pacer.Wait(asked > 0 ? asked : _parts->window.RefreshRate());
}

void WindowHost::Present() {
    _parts->window.GetDisplay().ShowFrame();
}

void WindowHost::OpenUrl(const std::string& url) {
    // The desktop would as readily open a file or start a program.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        // The comparison is exact, so an address whose scheme is in capitals ends up here too.
        Log::Warning("Not opening {}: it is not a web or mail address", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

void WindowHost::Vibrate(HapticPreset preset) {
    _parts->haptics.Play(preset);
}

AudioOutput& WindowHost::Speakers() {
    return _parts->speakers;
}

}  // namespace fenwold
