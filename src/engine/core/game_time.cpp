/*
 * Each BeginFrame advances the clocks, and scaled time also collects in unstepped. TakeFixedStep
 * draws whole steps from that store until it returns false, and the rest gives FixedStepFraction.
 */
#include "engine/core/game_time.h"

#include "engine/core/math.h"
#include "engine/core/reset_after_run.h"

namespace fenwold {
namespace {

// After a stall the game catches up no further than this, or a slow device would never get ahead again.
constexpr double kLongestFrameSeconds = 0.1;

struct Clocks {
    double game = 0;
    double real = 0;
    double unstepped = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
} clocks;
const ResetAfterRun kReset(clocks);

}  // namespace

double Time::GameTime() {
    return clocks.game;
}
double Time::RealTime() {
    return clocks.real;
}
float Time::DeltaTime() {
    return clocks.delta;
}
float Time::UnscaledDeltaTime() {
    return clocks.unscaledDelta;
}
std::int64_t Time::FrameCount() {
    return clocks.frame;
}
float Time::TimeScale() {
    return clocks.scale;
}
void Time::SetTimeScale(float scale) {
    clocks.scale = std::max(scale, 0.0f);
}
float Time::FixedStepFraction() {
    return Clamp01(static_cast<float>(clocks.unstepped / kFixedStep));
}

void Time::BeginFrame(double realSeconds, bool gameRuns) {
    // A stall of 2 s counts as 0.1 s for the real clock too; at scale 1 that is six fixed steps.
    const double real = std::min(realSeconds, kLongestFrameSeconds);
    const double game = gameRuns ? real * clocks.scale : 0;
    clocks.real += real;
    clocks.game += game;
    clocks.unstepped += game;
    clocks.unscaledDelta = static_cast<float>(real);
    clocks.delta = static_cast<float>(game);
    ++clocks.frame;
}

bool Time::TakeFixedStep() {
    // Without the tolerance, a sum just short of a step would wait for another frame. The store
    // may end slightly below zero, which FixedStepFraction clamps.
    if (clocks.unstepped + kTolerance < kFixedStep) return false;
    clocks.unstepped -= kFixedStep;
    return true;
}

}  // namespace fenwold
