/*
 * Evaluates a cubic Hermite curve piece by piece. Each change to the keys sorts them again,
 * because `Evaluate` finds its piece by binary search.
 */
#include "engine/core/animation_curve.h"

#include <algorithm>

namespace fenwold {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    Sort();
}

AnimationCurve AnimationCurve::EaseInOut() {
    return AnimationCurve({{0, 0}, {1, 1}});
}

bool AnimationCurve::AddKey(Keyframe key) {
    if (std::ranges::find(_keys, key.time, &Keyframe::time) != _keys.end()) return false;
    _keys.push_back(key);
    Sort();
    return true;
}

void AnimationCurve::SetKey(int index, Keyframe key) {
    // A bad index throws, a negative one included. The sort may then move the key to another
    // index.
    _keys.at(static_cast<std::size_t>(index)) = key;
    Sort();
}

void AnimationCurve::Sort() {
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The first key strictly later than `time`, so `span` is above 0 even where keys share a time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    // Hermite, in double precision: rank curves span millions of points.
    const Keyframe& from = *(next - 1);
    const double span = double{next->time} - from.time;
    const double t = (double{time} - from.time) / span;
    // On the ease curve at 0.25, only the second key counts: 1 * 0.0625 * (3 - 0.5) = 0.15625.
    const double rest = 1 - t;
    return static_cast<float>(from.value * (1 + 2 * t) * rest * rest + next->value * t * t * (3 - 2 * t) +
                              span * t * rest * (from.outTangent * rest - next->inTangent * t));
}

}  // namespace fenwold
