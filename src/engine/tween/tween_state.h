#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace fenwold {

/// What a `Tween` handle points at. These are reused: `number` tells one life from the next.
struct TweenState {
    enum class Clock { Game, Real, Fixed, Sequence };

    std::uint64_t number = 0;
    bool ended = false;
    ObjectId owner;
    ObjectId target;
    std::string id;
    Clock clock = Clock::Game;

    std::function<Vec3()> read;
    std::function<void(Vec3)> apply;
    Vec3 from;
    Vec3 to;
    bool relative = false;
    bool speedBased = false;
    bool fastRotation = false;

    double delay = 0;
    double duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;
    Action onComplete;

    bool isSequence = false;
    std::vector<Tween> steps;

    bool begun = false;
    double elapsed = 0;

    bool IsActive() const {
        return !ended && owner.IsLive() && (clock == Clock::Sequence || target.IsLive());
    }

    /// Answers the time left over if the tween has ended.
    std::optional<double> Advance(double seconds);
    void Complete();
    void Kill();

private:
    void Begin();
    std::optional<double> AdvanceValue(double seconds);
    std::optional<double> AdvanceSteps(double seconds);
};

}  // namespace fenwold
