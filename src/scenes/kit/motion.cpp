/*
 * Turns each motion into one clip with three keys, on an Animator added to the object itself. The
 * last key repeats the first, so the motion starts over without a jump.
 */
#include "scenes/kit/motion.h"

#include "engine/anim/animator.h"

namespace fenwold::kit {
namespace {

// `seconds` is the whole trip: a Sway of 7 degrees in 1 second is at -7, then 7 after half a
// second, then -7 again.
void ThereAndBack(Transform& object, Channel channel, float from, float to, float seconds) {
    auto& animator = object.Add<Animator>();
    animator.clock = Animator::Clock::Real;
    animator.idle = AnimationClip(seconds, {{"", channel, {{0, from}, {seconds / 2, to}, {seconds, from}}}});
}

}  // namespace

void Sway(Transform& object, float degrees, float seconds) {
    ThereAndBack(object, Channel::Angle, -degrees, degrees, seconds);
}

void Bob(Transform& object, float height, float seconds) {
    ThereAndBack(object, Channel::Y, 0, height, seconds);
}

void Drift(Transform& object, float distance, float seconds) {
    ThereAndBack(object, Channel::X, 0, distance, seconds);
}

void Pulse(Transform& object, float scale, float seconds) {
    ThereAndBack(object, Channel::Scale, 1, scale, seconds);
}

}  // namespace fenwold::kit
