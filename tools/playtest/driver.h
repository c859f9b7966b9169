#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "playtest/ad_watcher.h"

namespace fenwold {
class WindowHost;
}

namespace fenwold::playtest {

/// Thrown when the person at the window closes it.
struct WindowClosed {};

/// The game could not be started, so no command can work.
struct StartFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The device and the hand of a playtest: it runs the real game, frame by frame.
class Driver {
public:
    /// `options` needs a seed and a clock. With a window, frames take their real time. Throws if another game
    /// is using the data folder.
    Driver(EngineOptions options, WindowHost* window);

    /// The running game, which is started first if need be.
    Engine& Game();
    /// False after a quit or a kill, until the next use of `Game`.
    bool IsRunning() const { return _engine.has_value(); }
    /// As the player would. The next use of `Game` starts it again, on the same data and with the clock where
    /// it stood.
    void Quit();
    /// As the system would end it, with no callback: the data folder is left as the game last wrote it.
    void Kill();
    /// These quit too: they apply from the next start.
    void SetSeed(std::uint64_t seed);
    std::string DataFileToEdit(const std::string& fileName);
    std::string DataPath(const std::string& fileName) const { return _options.dataFolder + "/" + fileName; }

    void Frame();
    /// A frame at least.
    void Wait(double seconds);
    /// False if `seconds` pass first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void Resize(int width, int height);
    /// Lets no frame pass, but a window stays on show and can be closed.
    void Idle();

    // `place` is a share of the screen from its top left. One frame each, so a tap takes two. A paused game
    // is out of sight, and cannot be pressed.
    void Press(Vec2 place);
    void Move(Vec2 place);
    void Release();
    void Tap(Vec2 place);

    AdWatcher ads;
    /// Optional.
    std::function<void()> afterFrame;
    /// For the choices of the automatic players, apart from the game's own draws.
    RandomGenerator random;

private:
    EngineOptions _options;
    WindowHost* _window;
    /// Held whenever the engine does not hold its own.
    std::optional<FolderLock> _lock;
    std::optional<Engine> _engine;
    Vec2 _pointer;
};

}  // namespace fenwold::playtest
