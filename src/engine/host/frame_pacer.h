#pragma once

#include <chrono>

namespace fenwold {

/// Holds frames to a steady rate. Where showing a frame already waits for the screen, little is left to
/// sleep.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last.
    double Wait(int framesPerSecond);
    /// The time since the last frame does not count.
    void Restart() { _due = _last = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

}  // namespace fenwold
