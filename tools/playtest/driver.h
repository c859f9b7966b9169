#pragma once

#include <functional>
#include <memory>
#include <optional>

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

/// The device and the hand of a playtest: it runs the real game, frame by frame.
class Driver {
public:
    /// `options` needs a seed and a clock. With a window, frames take their real time.
    Driver(EngineOptions options, WindowHost* window);

    /// The running game, which is started first if need be.
    Engine& Game();
    /// As the player would. The next use of `Game` starts it again, on the same data and with the clock where
    /// it stood.
    void Quit();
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

    // `place` is a share of the screen from its top left. One frame each, so a tap takes two.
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
    std::optional<Engine> _engine;
    Vec2 _pointer;
};

}  // namespace fenwold::playtest
