/*
 * Changes tweens through handles, each a pointer to a reusable state and the number of the life it
 * was made for. A setter writes only while that life lasts, and returns the handle so that calls
 * can be chained. A sequence takes over the clock of the steps appended to it, so that it alone
 * advances them.
 */
#include "engine/tween/tween.h"

#include <stdexcept>

#include "engine/tween/tween_state.h"
#include "engine/tween/tweens.h"

namespace fenwold {

TweenState* Tween::State() const {
    // The number is compared first: a state in its next life may well be active, but for another
    // tween.
    return _state && _state->number == _number && _state->IsActive() ? _state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* state = State()) {
        state->ease = ease;
        // A curve would win over the ease when the value is worked out.
        state->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    if (TweenState* state = State()) state->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = State()) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (TweenState* state = State()) {
        if (state->isSequence) throw std::logic_error("A sequence cannot loop: use an animation clip");
        // Other counts below 1 become 1, so 0 and -5 both mean a single run.
        state->loops = loops == kForever ? kForever : std::max(loops, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
    if (TweenState* state = State())
        state->clock = realTime ? TweenState::Clock::Real : TweenState::Clock::Game;
    return *this;
}

Tween Tween::SetFixedUpdate() const {
    if (TweenState* state = State()) state->clock = TweenState::Clock::Fixed;
    return *this;
}

Tween Tween::SetRelative() const {
    if (TweenState* state = State()) state->relative = true;
    return *this;
}

Tween Tween::SetSpeedBased() const {
    if (TweenState* state = State()) state->speedBased = true;
    return *this;
}

Tween Tween::SetId(std::string_view id) const {
    if (TweenState* state = State()) state->id = id;
    return *this;
}

Tween Tween::SetTarget(const Object& target) const {
    // The owner stays as it was, and the tween still ends if either of the two is destroyed.
    if (TweenState* state = State()) state->target = target.Id();
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (TweenState* state = State()) state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    return State() != nullptr;
}

void Tween::Kill() const {
    if (TweenState* state = State()) state->Kill();
}

void Tween::Complete() const {
    if (TweenState* state = State()) state->Complete();
}

void Tween::await_suspend(Routine::Handle routine) const {
    // The copied handle does not depend on the awaited object, and still tells the end when the
    // state has been reused.
    Routine::SuspendUntil(routine, [tween = *this] { return !tween.IsActive(); });
}

Sequence Sequence::Append(Tween step) const {
    TweenState* sequence = State();
    if (sequence && step.IsActive()) {
        step._state->clock = TweenState::Clock::Sequence;
        // Known only through its sequence from now on.
        step._state->target = {};
        sequence->steps.push_back(step);
    } else {
        // Left alone, a step refused by an ended sequence would run by itself.
        step.Kill();
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return IsActive() ? Append(Tweens::Make(_state->owner, seconds)) : *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    // With no duration it ends on its first advance and passes all its time on to the next step.
    return IsActive() ? Append(Tweens::Make(_state->owner, 0).OnComplete(std::move(action))) : *this;
}

}  // namespace fenwold
