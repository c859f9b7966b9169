/*
 * Makes tweens and runs them from a pool of states. A state is taken from the spare ones, listed
 * as running, and cleared for reuse once its tween has ended. The factories describe a value by a
 * function that reads it and one that applies it, both in Vec3, with single numbers in x. Update
 * drives game and real time, and FixedUpdate the physics clock.
 */
#include "engine/tween/tweens.h"

#include <deque>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/reset_after_run.h"
#include "engine/tween/tween_state.h"

namespace fenwold {
namespace {

using Clock = TweenState::Clock;

// States are never freed, so a stale handle can always look at its own and see that it has moved on.
std::deque<TweenState> storage;
// Points into the deque, which does not move its elements when it grows at the end.
std::vector<TweenState*> spare;
std::vector<TweenState*> running;
// Not reset after a run, so that a handle kept from an earlier run cannot match a new tween. The
// first number is 1, as 0 belongs to empty handles and cleared states.
std::uint64_t tweensMade = 0;
bool defaultRealTime = false;

void Recycle(TweenState* state) {
    // Has to come before the clearing, which drops the list of steps that Kill passes on to.
    state->Kill();
    *state = {};
    spare.push_back(state);
}

void RecycleEnded() {
    std::erase_if(running, [](TweenState* state) {
        if (state->IsActive()) return false;
        Recycle(state);
        return true;
    });
}

// By index, and only as far as the list went at first: a callback may make new tweens.
template <class Visit>
void ForEachActive(Visit visit) {
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i]->IsActive()) visit(*running[i]);
    }
}

void AdvanceGuarded(TweenState& state, double seconds) {
    // Stays true if Advance is cut short by an exception. The tween is then ended, instead of
    // failing again on every update.
    bool failed = true;
    RunGuarded([&] {
        state.Advance(seconds);
        failed = false;
    });
    if (failed) state.Kill();
}

const ResetAfterRun kReset = ResetAfterRun::Calling([] {
    for (TweenState* state : std::exchange(running, {})) Recycle(state);
    defaultRealTime = false;
});

}  // namespace

Tween Tweens::Make(ObjectId owner, float seconds) {
    if (spare.empty()) spare.push_back(&storage.emplace_back());
    // Taken off the spare list only once it is in the running one, so a failure to grow that list
    // does not lose the state.
    TweenState& state = *running.emplace_back(spare.back());
    spare.pop_back();
    state.number = ++tweensMade;
    // The owner is also the target until SetTarget names another.
    state.owner = state.target = owner;
    state.duration = seconds;
    state.clock = defaultRealTime ? Clock::Real : Clock::Game;

    Tween tween;
    tween._state = &state;
    tween._number = state.number;
    return tween;
}

Tween Tweens::Make(const Object& owner, Vec3 to, float seconds, std::function<Vec3()> read,
                   std::function<void(Vec3)> apply) {
    // Nothing is read or applied yet. That waits for the first advance after the delay, so
    // settings chained onto the result still count.
    const Tween tween = Make(owner.Id(), seconds);
    tween._state->to = to;
    tween._state->read = std::move(read);
    tween._state->apply = std::move(apply);
    return tween;
}

Tween Tweens::To(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return To(
        owner, [from] { return from; }, std::move(apply), to, seconds);
}

Tween Tweens::To(const Object& owner, std::function<float()> read, std::function<void(float)> apply, float to,
                 float seconds) {
    // Only x differs between start and end, so the length that a speed is divided into is the
    // plain difference.
    return Make(
        owner, {to, 0}, seconds, [read = std::move(read)] { return Vec3(read(), 0); },
        [apply = std::move(apply)](Vec3 value) { apply(value.x); });
}

Tween Tweens::Count(const Object& owner, int from, int to, float seconds, std::function<void(int)> apply) {
    // Taken in double, since the difference of two ints may not fit in an int. From 0 to 10, a
    // progress of 0.26 gives 2.6 and applies 3.
    const double span = static_cast<double>(to) - from;
    return To(owner, 0, 1, seconds, [=](float progress) { apply(RoundToInt(from + span * progress)); });
}

Tween Tweens::Field(const Object& owner, float& field, float to, float seconds) {
    // The field is held by reference, so it has to live as long as the owner: the check that the
    // owner is live is what stops later writes to it.
    return Make(
        owner, {to, 0}, seconds, [&field] { return Vec3(field, 0); },
        [&field](Vec3 value) { field = value.x; });
}

Tween Tweens::Move(Transform& target, Vec3 worldPosition, float seconds) {
    return Make(
        target, worldPosition, seconds, [&target] { return target.Position(); },
        [&target](Vec3 value) { target.SetPosition(value); });
}

Tween Tweens::LocalMove(Transform& target, Vec3 position, float seconds) {
    return Make(
        target, position, seconds, [&target] { return target.LocalPosition(); },
        [&target](Vec3 value) { target.SetLocalPosition(value); });
}

Tween Tweens::Scale(Transform& target, Vec3 scale, float seconds) {
    return Make(
        target, scale, seconds, [&target] { return target.localScale; },
        [&target](Vec3 value) { target.localScale = value; });
}

Tween Tweens::Scale(Transform& target, float scale, float seconds) {
    return Scale(target, {scale, scale, scale}, seconds);
}

Tween Tweens::ScaleX(Transform& target, float x, float seconds) {
    // Writes one axis only, so it can run beside a ScaleY on the same object.
    return Field(target, target.localScale.x, x, seconds);
}

Tween Tweens::ScaleY(Transform& target, float y, float seconds) {
    return Field(target, target.localScale.y, y, seconds);
}

Tween Tweens::Rotate(Transform& target, float degrees, float seconds) {
    // The start is normalised because the shortening of the turn, when the tween begins, adds or
    // takes off one full turn at most.
    const Tween tween = Make(
        target, {degrees, 0}, seconds, [&target] { return Vec3(NormalizeDegrees(target.Angle()), 0); },
        [&target](Vec3 value) { target.SetAngle(value.x); });
    tween._state->fastRotation = true;
    return tween;
}

Tween Tweens::AnchorPos(RectTransform& target, Vec2 position, float seconds) {
    return Make(
        target, position, seconds, [&target] { return Vec3(target.anchoredPosition); },
        [&target](Vec3 value) { target.anchoredPosition = value.XY(); });
}

Tween Tweens::AnchorPosY(RectTransform& target, float y, float seconds) {
    return Field(target, target.anchoredPosition.y, y, seconds);
}

Tween Tweens::SizeDelta(RectTransform& target, Vec2 size, float seconds) {
    return Make(
        target, size, seconds, [&target] { return Vec3(target.sizeDelta); },
        [&target](Vec3 value) { target.sizeDelta = value.XY(); });
}

Sequence Tweens::NewSequence(const Object& owner) {
    // Its duration is not used: it ends when its steps have. One that is still empty when first
    // advanced ends there and then, so steps are to be appended before the next update.
    const Sequence sequence{Make(owner.Id(), 0)};
    sequence._state->isSequence = true;
    return sequence;
}

Tween Tweens::DelayedCall(const Object& owner, float seconds, Action action, bool realTime) {
    // Sets the clock either way, so the default for real time has no say here. Even with 0 seconds
    // the action waits for an update.
    return Make(owner.Id(), seconds).SetRealTime(realTime).OnComplete(std::move(action));
}

void Tweens::Kill(const Object& target) {
    ForEachActive([&](TweenState& state) {
        // A tween given another target is no longer found by its owner. Steps of a sequence have
        // no target and end through the sequence.
        if (state.target == target.Id()) state.Kill();
    });
}

void Tweens::KillId(std::string_view id) {
    ForEachActive([&](TweenState& state) {
        if (state.id == id) state.Kill();
    });
}

void Tweens::Complete(const Object& target) {
    ForEachActive([&](TweenState& state) {
        // Completion actions run during this walk; tweens they make are not completed with the
        // rest. Endless tweens go on.
        if (state.target == target.Id()) state.Complete();
    });
}

void Tweens::SetDefaultRealTime(bool realTime) {
    // Counts for tweens made from now on; those already running keep their clock.
    defaultRealTime = realTime;
}

void Tweens::Update() {
    // Steps of a sequence are in the running list too, but match neither clock, so they are not
    // advanced twice.
    ForEachActive([](TweenState& state) {
        if (state.clock == Clock::Game)
            AdvanceGuarded(state, Time::DeltaTime());
        else if (state.clock == Clock::Real)
            AdvanceGuarded(state, Time::UnscaledDeltaTime());
    });
    // Waits until the walk is over: removing entries earlier would shift the indexes, and a state
    // could be cleared while its own callback is still running.
    RecycleEnded();
}

void Tweens::FixedUpdate() {
    ForEachActive([](TweenState& state) {
        // Tweens that end here stay in the list, inactive, until Update clears them away.
        if (state.clock == Clock::Fixed) AdvanceGuarded(state, Time::kFixedStep);
    });
}

}  // namespace fenwold
