#include "engine/host/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace fenwold {

double FramePacer::Wait(int framesPerSecond) {
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    // Counting from when the frame was due keeps oversleeping from adding up, but a stall is not made up for.
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    _due = std::max(_due, now - period / 2) + period;
    return std::chrono::duration<double>(now - std::exchange(_last, now)).count();
}

}  // namespace fenwold
