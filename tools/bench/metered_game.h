#pragma once

#include <optional>
#include <string>

#include "engine/host/host.h"
#include "engine/host/window_size.h"
#include "engine/render/software_target.h"
#include "engine/render/threaded_target.h"
#include "playtest/checks.h"
#include "playtest/driver.h"

namespace fenwold::bench {

/// What some frames have cost.
struct Cost {
    int frames = 0;
    /// Of processor time.
    double longestFrameSeconds = 0;
    std::int64_t svgRasterisations = 0;
    std::int64_t glyphRenders = 0;
    std::int64_t allocations = 0;
};

/// The real game under the playtest driver, each frame drawn as for a window with no graphics card, but on
/// one thread.
class MeteredGame : private Host {
public:
    explicit MeteredGame(WindowSize size = {540, 960});

    /// Lines of a playtest script. Throws if one fails.
    void Play(const std::string& script);
    /// A returning player's game, resumed with these fruits: the list as a save has it.
    void Resume(const std::string& fruits = "[]");
    Cost Measure(const std::function<void()>& play);

    playtest::Driver& GetDriver() { return _driver; }
    void StopDrawing() { _window.reset(); }

private:
    void Present() override;

    SoftwareTarget _pixels;
    std::optional<ThreadedTarget> _window;
    TemporaryFolder _folder;
    playtest::LogReader _log;
    playtest::Driver _driver;
};

/// For `Resume`: a settled pile that reaches high enough for the warning, with no two fruits alike.
extern const char* const kTallPile;

}  // namespace fenwold::bench
