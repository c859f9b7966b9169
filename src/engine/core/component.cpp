/*
 * Passes a component's switching, routines and timers on to `Lifecycle` and `Scheduler`, with the
 * component itself as their owner.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scheduler.h"

namespace fenwold {

RectTransform& Component::GetRectTransform() const {
    if (RectTransform* rect = _transform->AsRect()) return *rect;
    throw std::logic_error(fmt::format("{} needs an interface rectangle, which \"{}\" is not",
                                       TypeName(typeid(*this)), _transform->name));
}

void Component::SetEnabled(bool enabled) {
    // Set before the call, since `Sync` is handed nothing but the component.
    _enabled = enabled;
    Lifecycle::Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_transform->ActiveInHierarchy()) {
        Log::Error("{} cannot start a routine while \"{}\" is switched off", TypeName(typeid(*this)),
                   _transform->name);
        return {};
    }
    // Set before the start, because the routine runs at once up to its first wait and may itself
    // call `StopAllRoutines`, which does nothing while this flag is clear.
    _hasRoutines = true;
    return Scheduler::Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    // Clearing the flag lets repeated calls, and components that started no routine, skip the
    // scheduler.
    if (std::exchange(_hasRoutines, false)) Scheduler::StopAll(*this);
}

void Component::Invoke(Action action, float seconds) {
    Scheduler::AddTimer(*this, {this, std::move(action)}, seconds);
}

void Component::CancelInvoke() {
    Scheduler::CancelTimers(*this);
}

void Component::Update() {
    Lifecycle::StopUpdating(*this);
}

}  // namespace fenwold
