#pragma once

#include "engine/core/task.h"

namespace fenwold::sdk {

/// A task that completes on the next frame.
template <class T = Done>
Task<T> AnswerLater(T result = {}) {
    const Task<T> task;
    Scheduler::Post(Action::Unowned([task, result] { task.SetResult(result); }));
    return task;
}

}  // namespace fenwold::sdk
