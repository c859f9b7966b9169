#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace fenwold {

/// A sequence that spans frames: a coroutine that can `co_await` a wait, a tween, a task or another routine.
/// It does nothing until it is started (`Component::StartRoutine`) or awaited. Take its parameters by value.
///
/// GCC 12 mishandles a lambda or an aggregate built inside a `co_await` expression, and `co_await` in a
/// condition: build such a thing as a named local first. For a condition, `while (!done) co_await
/// NextFrame();` is the plain way.
class [[nodiscard]] Routine {
public:
    enum class Until { GameTime, RealTime, Condition, FixedStep, EndOfFrame };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Until until = Until::GameTime;
        double dueTime = 0;
        std::int64_t suspendedFrame = 0;
        std::function<bool()> condition;
        /// The routine that this one awaits.
        Handle inner;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return !_handle; }
    void await_suspend(Handle outer) const { outer.promise().inner = _handle; }
    void await_resume() const {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

    /// For awaitable types: the routine resumes on the first later frame on which `condition` holds.
    static void SuspendUntil(Handle routine, std::function<bool()> condition);

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// The base of the waits. A wait holds no progress, so one may serve any number of routines at once.
class Wait {
public:
    float Seconds() const { return _seconds; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

protected:
    constexpr Wait(Routine::Until until, float seconds) : _until(until), _seconds(seconds) {}

private:
    Routine::Until _until;
    float _seconds;
};

/// On game time, and at least until the next frame.
struct WaitForSeconds : Wait {
    constexpr explicit WaitForSeconds(float seconds) : Wait(Routine::Until::GameTime, seconds) {}
};

struct WaitForSecondsRealtime : Wait {
    constexpr explicit WaitForSecondsRealtime(float seconds) : Wait(Routine::Until::RealTime, seconds) {}
};

struct NextFrame : Wait {
    constexpr NextFrame() : Wait(Routine::Until::RealTime, 0) {}
};

struct WaitForFixedUpdate : Wait {
    constexpr WaitForFixedUpdate() : Wait(Routine::Until::FixedStep, 0) {}
};

struct WaitForEndOfFrame : Wait {
    constexpr WaitForEndOfFrame() : Wait(Routine::Until::EndOfFrame, 0) {}
};

/// Names a started routine. It may be kept after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next `co_await`.
    void Stop() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::uint64_t number) : _number(number) {}

    std::uint64_t _number = 0;
};

}  // namespace fenwold
