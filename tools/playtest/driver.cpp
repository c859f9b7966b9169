/*
 * Runs the game on demand and feeds it fixed steps and pointer input. Whatever needs the game goes
 * through `Game`, which builds the engine from `_options` if there is none; `Quit` writes clock,
 * size and a fresh seed back into `_options`, so the next start carries on from there. Waits and
 * pointer calls all end in `Frame`. The folder lock and the engine take turns: one is let go
 * before the other is made.
 */
#include "playtest/driver.h"

#include <filesystem>
#include <map>

#include "engine/core/device.h"
#include "engine/core/game_time.h"
#include "engine/core/screen.h"
#include "engine/host/quit_signals.h"
#include "engine/host/window_host.h"
#include "engine/input/input.h"
#include "scenes/start_game.h"

namespace fenwold::playtest {

// `random` is declared before `_options`, so the seed is read before `options` is moved from.
Driver::Driver(EngineOptions options, WindowHost* window)
    : random(options.seed.value()), _options(std::move(options)), _window(window) {
    _lock.emplace(_options.dataFolder);
}

Engine& Driver::Game() {
    if (_engine) return *_engine;
    _lock.reset();
    try {
        _engine.emplace(_options);
        StartGame();
    } catch (const std::exception& error) {
        // An engine whose `StartGame` threw must not stay, or `IsRunning` would say true and the
        // next call would return it half started.
        _engine.reset();
        throw StartFailed(error.what());
    }
    return *_engine;
}

void Driver::Quit() {
    if (!_engine) return;
    _options.clock = Device::UtcNow();
    _options.screenWidth = Screen::NativeWidth();
    _options.screenHeight = Screen::NativeHeight();
    // A new start does not repeat the draws of the last.
    _options.seed = random.NextBits();
    _engine.reset();
    _lock.emplace(_options.dataFolder);
}

void Driver::Kill() {
    // The engine cannot be torn down without telling its components, so the files that they write on the
    // way out are put back as they were.
    std::map<std::filesystem::path, std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(_options.dataFolder)) {
        if (entry.is_regular_file()) written[entry.path()] = Files::Read(entry.path());
    }
    // Clock, size and seed still move on as in a quit; only the files directly in the folder go
    // back.
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(_options.dataFolder)) {
        if (entry.is_regular_file() && !written.contains(entry.path())) std::filesystem::remove(entry.path());
    }
    for (const auto& [path, content] : written) Files::Replace(path, content);
}

void Driver::SetSeed(std::uint64_t seed) {
    // Quitting comes first because it draws a new seed into `_options`, which would overwrite this
    // one.
    Quit();
    _options.seed = seed;
    random = RandomGenerator(seed);
}

std::string Driver::DataFileToEdit(const std::string& fileName) {
    // Otherwise the engine's own writes on the way out could replace the edit.
    Quit();
    return DataPath(fileName);
}

void Driver::Frame() {
    Engine& engine = Game();
    if (_window) {
        if (!_window->PumpEvents(engine)) throw WindowClosed();
        _window->WaitForNextFrame();
    }
    // A paused game only has its clock moved on: neither the ads nor `afterFrame` hear of it.
    if (engine.IsPaused()) return Device::MoveClock(Time::kFixedStep);
    engine.Frame(Time::kFixedStep);
    ads.AfterFrame();
    if (afterFrame) afterFrame();
}

void Driver::Wait(double seconds) {
    for (int frames = std::max(RoundToInt(seconds / Time::kFixedStep), 1); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    Game();
    // The condition is tested before the first frame and after each one, so zero seconds still
    // tests it once.
    for (int frames = RoundToInt(seconds / Time::kFixedStep); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::Resize(int width, int height) {
    if (_window) throw std::runtime_error("The size of a real window is the desktop's to change");
    _options.screenWidth = width;
    _options.screenHeight = height;
    if (!_engine) return;
    Screen::SetNativeSize(width, height);
    Frame();
}

void Driver::Idle() {
    if (!_window) return;
    // Without an engine there is nothing to pump events into, so only a quit signal can end the
    // wait.
    if (_engine ? !_window->PumpEvents(*_engine) : QuitSignals::Received()) throw WindowClosed();
    if (_engine) _window->Present();
}

void Driver::Press(Vec2 place) {
    if (!Game().IsPaused()) Input::Report(PointerDevice::Mouse, PointerAction::Press, _pointer = place);
    Frame();
}

void Driver::Move(Vec2 place) {
    if (!Game().IsPaused()) Input::Report(PointerDevice::Mouse, PointerAction::Move, _pointer = place);
    Frame();
}

void Driver::Release() {
    Game();
    // Unlike a press or a move, this is reported even when paused, at the last place reported.
    Input::Report(PointerDevice::Mouse, PointerAction::Release, _pointer);
    Frame();
}

void Driver::Tap(Vec2 place) {
    Press(place);
    Release();
}

}  // namespace fenwold::playtest
