#pragma once

namespace fenwold {

class Engine;

/// When the desktop session ends, the window system's library calls `exit`, and the engine never gets to
/// quit. While one of these lives, that `exit` first pauses the engine, which saves the game.
class PauseOnExit {
public:
    explicit PauseOnExit(Engine& engine);
    ~PauseOnExit();
    PauseOnExit(const PauseOnExit&) = delete;
    PauseOnExit& operator=(const PauseOnExit&) = delete;
};

}  // namespace fenwold
