/*
 * Notes in a suspending routine's promise what it waits for and on which frame it stopped, and
 * passes handle queries to the scheduler by number.
 */
#include "engine/core/routine.h"

#include "engine/core/game_time.h"
#include "engine/core/scheduler.h"

namespace fenwold {

void Routine::SuspendUntil(Handle routine, std::function<bool()> condition) {
    promise_type& state = routine.promise();
    state.until = Until::Condition;
    state.condition = std::move(condition);
    state.suspendedFrame = Time::FrameCount();
}

void Wait::await_suspend(Routine::Handle routine) const {
    Routine::promise_type& state = routine.promise();
    state.until = _until;
    // Due times are absolute; `NextFrame` waits zero seconds, so its due time is already the
    // present.
    state.dueTime = _seconds + (_until == Routine::Until::GameTime ? Time::GameTime() : Time::RealTime());
    state.suspendedFrame = Time::FrameCount();
}

bool RoutineHandle::IsRunning() const {
    return Scheduler::IsRunning(_number);
}

void RoutineHandle::Stop() const {
    Scheduler::Stop(_number);
}

}  // namespace fenwold
