/*
 * Drives the game from playtest scripts and adds up what its frames cost. Play hands each line to
 * the playtest commands, and Resume is a script built around a list of fruits. Measure hooks into
 * the driver's frames while a callback plays, and Present draws into memory for as long as there
 * is a window.
 */
#include "bench/metered_game.h"

#include <ctime>
#include <sstream>

#include "bench/allocation_count.h"
#include "engine/render/frame.h"
#include "playtest/commands.h"

namespace fenwold::bench {
namespace {

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

// The adjacent literals join into one line of text, which matters because Play would take a line
// break as the end of the command.
const char* const kTallPile = R"([{"level": 10, "posX": -2.14, "posY": 2.16, "rotW": 1},)"
                              R"( {"level": 9, "posX": 2.44, "posY": 1.86, "rotW": 1},)"
                              R"( {"level": 8, "posX": 0.4, "posY": 4.9, "rotW": 1},)"
                              R"( {"level": 7, "posX": -2.9, "posY": 5.6, "rotW": 1},)"
                              R"( {"level": 6, "posX": 3.16, "posY": 4.8, "rotW": 1},)"
                              R"( {"level": 10, "posX": 2.14, "posY": 8.3, "rotW": 1},)"
                              R"( {"level": 9, "posX": -1.9, "posY": 8.7, "rotW": 1}])";

// Members are built in the header's order, whatever is written here: the pixels before the window
// that draws on them, the folder before the driver that gets its path.
MeteredGame::MeteredGame(WindowSize size)
    : _pixels(size.width, size.height, true),
      _window(std::in_place, _pixels, 1),
      _driver({.dataFolder = _folder.Path(),
               .screenWidth = size.width,
               .screenHeight = size.height,
               .seed = 1,
               .clock = DateTime(2026, 3, 5, 12),
               .host = this},
              nullptr) {}

void MeteredGame::Play(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        // The call's `answer` and `then` are dropped, so `kill`, which only sets `then`, does
        // nothing here. An unknown command throws from `at`.
        playtest::Call call{_driver, _log, playtest::Arguments(line)};
        if (!call.args.AtEnd()) playtest::Commands().at(call.args.Word())(call);
    }
}

void MeteredGame::Resume(const std::string& fruits) {
    Play(R"(save {"user": {"Level": 3, "showTut": false}, "gameplay": {"isPlaying": true, "fruits": )" +
         fruits + "}}\nuntil PlayScreen\nwait 3");
}

Cost MeteredGame::Measure(const std::function<void()>& play) {
    Cost cost;
    double frameStart = ProcessorSeconds();
    _driver.afterFrame = [&] {
        const double now = ProcessorSeconds();
        // A frame lasts from the previous reading to this one: readings of 1.00, 1.02 and 1.05
        // give 0.02 and 0.03, and 0.03 is kept.
        cost.longestFrameSeconds = std::max(cost.longestFrameSeconds, now - std::exchange(frameStart, now));
        ++cost.frames;
    };
    // The counters are running totals, so the start is subtracted and the end added: 120 before
    // and 150 after leave 30.
    const auto addCounters = [&cost](int sign) {
        cost.svgRasterisations += sign * RenderCounters::svgRasterisations;
        cost.glyphRenders += sign * RenderCounters::glyphRenders;
        cost.allocations += sign * AllocationCount();
    };
    addCounters(-1);
    play();
    addCounters(+1);
    _driver.afterFrame = nullptr;
    return cost;
}

void MeteredGame::Present() {
    if (!_window) return;
    DrawFrame(*_window);
    _window->Finish();
}

}  // namespace fenwold::bench
