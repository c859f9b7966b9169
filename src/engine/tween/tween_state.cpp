/*
 * Moves one tween through its delay, its start and its run, and answers the time it did not need.
 * A sequence feeds that remainder to its next step, so that no time is lost where two steps meet.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/game_time.h"

namespace fenwold {

std::optional<double> TweenState::Advance(double seconds) {
    // With a delay of 0.5 and 0.7 seconds to spend, 0.5 is waited and 0.2 goes to the value.
    const double waited = std::min(delay, seconds);
    delay -= waited;
    if (delay > Time::kTolerance) return {};
    if (!std::exchange(begun, true)) Begin();

    const std::optional<double> leftOver =
        isSequence ? AdvanceSteps(seconds - waited) : AdvanceValue(seconds - waited);
    // Setting the value may itself have killed the tween.
    if (leftOver && IsActive()) {
        // Set before the action runs, so that a Kill or Complete from inside it finds the tween
        // over.
        ended = true;
        onComplete();
    }
    return leftOver;
}

void TweenState::Begin() {
    if (read) from = read();
    // Comes first, as the turn and the speed below need the final end value.
    if (relative) to += from;
    // From 170 to -170 the end becomes 190: a turn of 20 degrees instead of 340.
    if (fastRotation && std::abs(to.x - from.x) > 180) to.x += to.x > from.x ? -360.0f : 360.0f;
    // A distance of 6 at a speed of 3 takes 2 seconds.
    if (speedBased) duration = duration > 0 ? (to - from).Length() / duration : 0;
}

std::optional<double> TweenState::AdvanceValue(double seconds) {
    elapsed += seconds;
    const bool done =
        duration <= 0 || (loops != Tween::kForever && elapsed + Time::kTolerance >= duration * loops);
    if (apply) {
        // When done, the last lap counts in full: a yoyo of 2 loops ends on lap 1, going back, at
        // its start value.
        const double lap = done ? loops - 1 : std::floor(elapsed / duration);
        const float forward = done ? 1 : static_cast<float>(elapsed / duration - lap);
        const bool goingBack = loopType == LoopType::Yoyo && std::fmod(lap, 2) == 1;
        const float t = goingBack ? 1 - forward : forward;
        const float progress = curve ? curve->Evaluate(t) : EvaluateEase(ease, t);
        apply(progress == 1 ? to : Lerp(from, to, progress));
    }
    if (!done) return {};
    return std::max(elapsed - duration * loops, 0.0);
}

std::optional<double> TweenState::AdvanceSteps(double seconds) {
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
        TweenState* step = steps[i].State();
        if (!step) continue;
        const std::optional<double> leftOver = step->Advance(seconds);
        if (!leftOver) return {};
        seconds = *leftOver;
    }
    return seconds;
}

// An endless tween has no end to jump to, and goes on.
void TweenState::Complete() {
    constexpr double kLongerThanAnyTween = 1e9;
    if (loops != Tween::kForever) Advance(kLongerThanAnyTween);
}

void TweenState::Kill() {
    ended = true;
    // Steps are advanced by nothing but their sequence, so without this they would stay active.
    for (const Tween& step : steps) step.Kill();
}

}  // namespace fenwold
