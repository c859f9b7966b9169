/*
 * Holds keyframe clips and works out a track's value at a given time. The constructor checks the
 * keys once, and `Sample` relies on that: it needs at least one key, in order of time.
 */
#include "engine/anim/animation_clip.h"

#include <stdexcept>

#include "engine/core/math.h"

namespace fenwold {

float AnimationTrack::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
    // `next` is the first key later than `time`, so the division below is never by zero, even
    // where two keys share a time. In the header's example, 0.1 gives an eased 0.75 and so 22.5.
    if (next == keys.begin()) return next->value;
    const AnimationKey& last = *(next - 1);
    if (next == keys.end() || channel == Channel::Active || last.value == next->value) return last.value;
    return Lerp(last.value, next->value,
                EvaluateEase(next->ease, (time - last.time) / (next->time - last.time)));
}

AnimationClip::AnimationClip(float seconds, std::vector<AnimationTrack> tracks) : _duration(seconds) {
    // Written this way round to refuse NaN too.
    if (!(seconds > 0)) throw std::invalid_argument("An animation clip needs a duration");
    for (const AnimationTrack& track : tracks) {
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationKey::time)) {
            throw std::invalid_argument("The track of \"" + track.bone + "\" needs keys, in order of time");
        }
    }
    _tracks = std::make_shared<const std::vector<AnimationTrack>>(std::move(tracks));
}

const std::vector<AnimationTrack>& AnimationClip::Tracks() const {
    static const std::vector<AnimationTrack> kNone;
    return _tracks ? *_tracks : kNone;
}

}  // namespace fenwold
