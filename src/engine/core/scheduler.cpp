/*
 * Runs work that is spread over frames: coroutines, timers on game time and answers on real time,
 * each kind in its own list. Start runs a routine to its first wait, and ResumeRoutines continues
 * it in the phase it waits for. Callbacks may add, stop or cancel while a list is being walked, so
 * stopping and cancelling only mark an entry, and finished or marked entries are erased after a
 * walk.
 */
#include "engine/core/scheduler.h"

#include <list>

#include "engine/core/game_time.h"
#include "engine/core/log.h"

namespace fenwold {
namespace {

struct Running {
    Routine routine;
    Routine::Handle handle;
    ObjectId owner;
    std::uint64_t number;
    bool stopped = false;

    // A default id stands for no owner, so such a routine ends only by finishing or being stopped.
    bool IsOver() const { return stopped || handle.done() || (owner != ObjectId{} && !owner.IsLive()); }
};

struct Delayed {
    Action action;
    ObjectId owner;
    double dueTime;
    std::int64_t frame;
};

// Lists, because a callback may add to them while one of their entries is in use.
std::list<Running> routines;
std::list<Delayed> timers;
std::list<Delayed> answers;
// Clear leaves this count alone, so a handle kept from before can't match a newer routine.
std::uint64_t routinesStarted = 0;

Routine::Handle Innermost(Routine::Handle routine) {
    while (routine.promise().inner) routine = routine.promise().inner;
    return routine;
}

// Goes on until something really waits: into each routine that is awaited, and back out when that one ends.
void Advance(Routine::Handle routine, const Running& running) {
    Routine::promise_type& state = routine.promise();
    do {
        if (state.inner) {
            Advance(state.inner, running);
            // The code just run may have stopped this routine or destroyed its owner, in which
            // case the outer one must not go on.
            if (!state.inner.done() || running.IsOver()) return;
            // Cleared before the resume, so that a set `inner` afterwards means a newly awaited
            // routine, which the loop enters at once.
            state.inner = nullptr;
        }
        routine.resume();
    } while (state.inner && !running.IsOver());
}

void Resume(const Running& running) {
    Advance(running.handle, running);
    if (const auto error = running.handle.promise().error) RunGuarded([&] { std::rethrow_exception(error); });
}

void RunDue(std::list<Delayed>& pending, double now) {
    for (Delayed& delayed : pending) {
        // The walk also reaches entries that callbacks append during it. The frame test holds
        // those back: a timer of 0 seconds added in frame 10 runs in frame 11 at the earliest.
        if (delayed.frame == Time::FrameCount() || delayed.dueTime > now + Time::kTolerance) continue;
        // Taking the action out marks the entry for removal and keeps the callable alive while it
        // runs, even if it cancels its own owner's timers.
        RunGuarded(std::exchange(delayed.action, nullptr));
    }
    pending.remove_if([](const Delayed& delayed) { return !delayed.action; });
}

}  // namespace

RoutineHandle Scheduler::Start(Routine routine, const Object* owner) {
    const Routine::Handle handle = routine._handle;
    if (!handle) return {};
    const std::uint64_t number = ++routinesStarted;
    // Listed before it first runs, so that the routine can already be found and stopped from
    // inside.
    routines.push_back({std::move(routine), handle, owner ? owner->Id() : ObjectId{}, number});
    Resume(routines.back());
    return RoutineHandle(number);
}

// Stopping only marks: the routine may be the caller, so its frame is freed later.
void Scheduler::StopAll(const Object& owner) {
    for (Running& running : routines) running.stopped |= running.owner == owner.Id();
}

void Scheduler::Stop(std::uint64_t number) {
    for (Running& running : routines) running.stopped |= running.number == number;
}

bool Scheduler::IsRunning(std::uint64_t number) {
    for (const Running& running : routines) {
        if (running.number == number) return !running.IsOver();
    }
    return false;
}

bool Scheduler::IsDue(Routine::Handle routine, Phase phase) {
    using Until = Routine::Until;
    const Routine::promise_type& state = routine.promise();
    if (state.until == Until::FixedStep) return phase == Phase::FixedStep;
    if (state.until == Until::EndOfFrame) return phase == Phase::EndOfFrame;
    // Time and condition waits last at least until the next frame's update; the two phase waits
    // above have no such frame test.
    if (phase != Phase::Update || state.suspendedFrame == Time::FrameCount()) return false;
    if (state.until == Until::Condition) return state.condition();
    return state.dueTime <=
           (state.until == Until::GameTime ? Time::GameTime() : Time::RealTime()) + Time::kTolerance;
}

void Scheduler::ResumeRoutines(Phase phase) {
    const std::uint64_t newest = routinesStarted;
    for (const Running& running : routines) {
        // Numbers rise along the list. If routine 3 starts number 6 while `newest` is 5, the walk
        // ends before 6, which has already run to its first wait.
        if (running.number > newest) break;
        if (!running.IsOver() && IsDue(Innermost(running.handle), phase)) Resume(running);
    }
    routines.remove_if([](const Running& running) { return running.IsOver(); });
}

void Scheduler::AddTimer(const Object& owner, Action action, float seconds) {
    timers.push_back({std::move(action), owner.Id(), Time::GameTime() + seconds, Time::FrameCount()});
}

void Scheduler::CancelTimers(const Object& owner) {
    for (Delayed& timer : timers) {
        if (timer.owner == owner.Id()) timer.action = nullptr;
    }
}

void Scheduler::Post(Action answer, float seconds) {
    answers.push_back({std::move(answer), {}, Time::RealTime() + seconds, Time::FrameCount()});
}

void Scheduler::DeliverAnswers() {
    RunDue(answers, Time::RealTime());
}

void Scheduler::RunTimers() {
    RunDue(timers, Time::GameTime());
}

void Scheduler::Clear() {
    // Destroys the entries at once, so this must not be called from a routine, timer or answer
    // that is still running.
    routines.clear();
    timers.clear();
    answers.clear();
}

}  // namespace fenwold
