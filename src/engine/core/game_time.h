#pragma once

#include <cstdint>

namespace fenwold {

/// The clocks of the run, in seconds. Game time is real time times the time scale.
class Time {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    static constexpr float kFixedDeltaTime = static_cast<float>(kFixedStep);
    /// Sums of frame times fall a hair short of a round number; a wait this close to its end is over.
    static constexpr double kTolerance = 1e-6;

    static double GameTime();
    static double RealTime();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static std::int64_t FrameCount();

    static float TimeScale();
    /// Takes effect from the next frame.
    static void SetTimeScale(float scale);

    /// How far game time stands between the last fixed step and the next, 0 to 1.
    static float FixedStepFraction();

private:
    friend class Engine;
    static void BeginFrame(double realSeconds, bool gameRuns);
    static bool TakeFixedStep();
};

}  // namespace fenwold
