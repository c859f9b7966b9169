#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/animation_curve.h"
#include "engine/core/delegate.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"

namespace fenwold {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a tween made by `Tweens`. Unless told otherwise a tween runs once, on game time, with
/// `OutQuad`, from the value it finds when its delay is over. It goes on while its target is switched off and
/// ends when that is destroyed. Calls on a tween that has ended do nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    Tween SetEase(Ease ease) const;
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetRealTime(bool realTime = true) const;
    /// Advances with the physics steps.
    Tween SetFixedUpdate() const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// The duration is a speed, in units a second.
    Tween SetSpeedBased() const;
    Tween SetId(std::string_view id) const;
    /// What `Tweens::Kill` knows it by, in place of the object it was made for.
    Tween SetTarget(const Object& target) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    /// Stops where it is; the completion action does not run.
    void Kill() const;
    /// Jumps to the end and runs the completion action.
    void Complete() const;

    // A routine that awaits a tween goes on once that has completed or been killed.
    bool await_ready() const { return !IsActive(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

protected:
    TweenState* State() const;

private:
    friend class Sequence;
    friend class Tweens;
    friend struct TweenState;

    TweenState* _state = nullptr;
    std::uint64_t _number = 0;
};

/// Tweens, pauses and calls, one after the other. The steps follow the sequence's clock and end with it.
class Sequence : public Tween {
public:
    Sequence Append(Tween step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
};

}  // namespace fenwold
