#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/scheduler.h"

namespace fenwold {

/// The result of a task that only completes or fails.
using Done = std::monostate;

/// A result that comes later. Copies share it: the service keeps one to complete, and hands out another.
/// Whoever waits for it resumes on the main thread, never inside the call that completes it.
template <class T = Done>
class Task {
public:
    using Continuation = Delegate<void(const Task&)>;

    /// A task that has already completed.
    static Task FromResult(T result = {}) {
        const Task task;
        task.SetResult(std::move(result));
        return task;
    }

    bool IsCompleted() const { return _state->result || _state->error; }
    bool IsFaulted() const { return _state->error && !_state->isCanceled; }
    bool IsCanceled() const { return _state->isCanceled; }
    std::string Error() const { return _state->error.value_or(""); }

    /// Throws the task's error if it failed.
    const T& Result() const {
        if (!_state->result) throw std::runtime_error(_state->error.value_or("The task has not completed"));
        return *_state->result;
    }

    /// `continuation` runs on a frame after the task has completed or failed.
    void ContinueWith(Continuation continuation) const {
        _state->continuations.push_back(std::move(continuation));
        if (IsCompleted()) PostContinuations();
    }

    void SetResult(T result = {}) const {
        if (!IsCompleted()) _state->result = std::move(result);
        PostContinuations();
    }

    void SetError(std::string message) const {
        if (!IsCompleted()) _state->error = std::move(message);
        PostContinuations();
    }

    void SetCanceled() const {
        if (!IsCompleted()) _state->isCanceled = true;
        SetError("The task was canceled");
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(Routine::Handle routine) const {
        Routine::SuspendUntil(routine, [task = *this] { return task.IsCompleted(); });
    }
    T await_resume() const { return Result(); }

private:
    struct State {
        std::optional<T> result;
        std::optional<std::string> error;
        bool isCanceled = false;
        std::vector<Continuation> continuations;
    };

    void PostContinuations() const {
        for (Continuation& continuation : std::exchange(_state->continuations, {})) {
            Scheduler::Post(Action::Unowned([continuation, task = *this] { continuation(task); }));
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace fenwold
