#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/files.h"

namespace fenwold {

class Host;

struct EngineOptions {
    std::string dataFolder;
    int screenWidth = 540;
    int screenHeight = 960;
    /// Without one, every run is different.
    std::optional<std::uint64_t> seed{};
    /// With one, the wall clock starts there and moves with the frames.
    std::optional<DateTime> clock{};
    /// Must outlive the engine. Without one nothing is shown, opened or vibrated.
    Host* host = nullptr;
};

/// One run of the game. There is one at a time; its parts (`Scene`, `Time`, `Input` and so on) are reached by
/// their own names while it lasts.
class Engine {
public:
    /// Throws if another game is using the data folder.
    explicit Engine(const EngineOptions& options);
    /// Quits: the components are told, everything is destroyed and the preferences are saved.
    ~Engine();

    /// Throws if an asset has turned out to be missing or malformed.
    void Frame(double realSeconds);

    /// The host gives a paused game no frames.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);

    /// While something covers the game, such as a full-screen ad, the game gets no frames and no input.
    /// Service answers still arrive, and the system's own canvases still work. No pause is reported.
    static void SetSuspended(bool suspended);
    static bool IsSuspended();

private:
    static void RunGame();

    FolderLock _lock;
    Host* _host;
    bool _paused = false;
    bool _focused = true;
};

}  // namespace fenwold
