#pragma once

#include <memory>
#include <string>

#include "engine/host/host.h"

namespace fenwold {

class Engine;
struct EngineOptions;

struct WindowOptions {
    std::string title;
    /// Left at zero, the window is the largest portrait one that sits well on the desktop.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

/// The host of a desktop: a window, its pointer, the speakers and the signals that end a program.
///
///     WindowHost host({.title = "Fenwold"});
///     Engine engine(host.OptionsFor(WindowHost::DefaultDataFolder()));
///     Scene::Load(0);
///     host.Run(engine);
class WindowHost : public Host {
public:
    /// Throws if there is no display.
    explicit WindowHost(const WindowOptions& options);
    ~WindowHost() override;

    /// The user's own folder for this game's data. Throws if there can be none.
    static std::string DefaultDataFolder();
    /// For an engine on this host and of its window's size.
    EngineOptions OptionsFor(std::string dataFolder);

    /// Gives the engine frames until the player quits.
    void Run(Engine& engine);

    // The steps of `Run`, for a caller that gives the frames itself.
    /// Passes on what has happened, and sleeps for as long as the window is minimised. False means quit.
    bool PumpEvents(Engine& engine);
    /// Sleeps until the next frame is due, and returns the seconds since the last.
    double WaitForNextFrame();

    void Present() override;
    void OpenUrl(const std::string& url) override;
    void Vibrate(HapticPreset preset) override;
    AudioOutput& Speakers() override;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace fenwold
