#pragma once

#include "engine/core/delegate.h"
#include "engine/core/routine.h"

namespace fenwold {

/// Keeps what is to happen later: routines, timers and the answers of services. Components reach it through
/// their own `StartRoutine` and `Invoke`.
class Scheduler {
public:
    /// Runs the routine up to its first wait. Without an owner it lasts, at most, for the run.
    static RoutineHandle Start(Routine routine, const Object* owner = nullptr);
    static void StopAll(const Object& owner);

    /// `action` runs after `seconds` of game time.
    static void AddTimer(const Object& owner, Action action, float seconds);
    static void CancelTimers(const Object& owner);

    /// `answer` runs at the start of a later frame, at least `seconds` of real time from now, also while the
    /// game is suspended. Answers that are due together keep their order.
    static void Post(Action answer, float seconds = 0);

private:
    friend class Engine;
    friend class RoutineHandle;
    enum class Phase { Update, FixedStep, EndOfFrame };

    static bool IsRunning(std::uint64_t number);
    static void Stop(std::uint64_t number);
    static bool IsDue(Routine::Handle routine, Phase phase);

    static void DeliverAnswers();
    static void RunTimers();
    static void ResumeRoutines(Phase phase);
    static void Clear();
};

}  // namespace fenwold
