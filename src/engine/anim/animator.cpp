/*
 * Plays keyframe clips on the bones below an object. `SetAnimation` puts a clip on a track and
 * ties each of its keyframe tracks to a binding, which remembers the bone's rest value; `Advance`
 * then moves the time on and `Pose` writes the sampled values through the bindings. Triggers and
 * bools are only ways to choose a clip for track 0, which falls back to `idle` when a clip ends.
 * Values must be exposed before a clip that drives them is prepared or played.
 */
#include "engine/anim/animator.h"

#include "engine/core/active_set.h"
#include "engine/core/game_time.h"

namespace fenwold {
namespace {

// Only enabled animators are advanced. A disabled one keeps its clips and times, and goes on from
// there.
ActiveSet<Animator> animators;

// Angle and active state use only the first component; places and scales fill both.
Vec2 RestOf(const Transform& bone, Channel channel) {
    if (channel == Channel::X || channel == Channel::Y) return bone.LocalPosition().XY();
    if (channel == Channel::Angle) return {bone.localEulerAngles.z, 0};
    if (channel == Channel::Active) return {bone.ActiveSelf() ? 1.0f : 0.0f, 0};
    return bone.localScale.XY();
}

}  // namespace

// With a rest of 100, a place value of 30 gives 130; with a rest scale of 2, a value of 1.5 gives
// 3. The current position is read first, so that a track for X leaves Y as it is.
void Animator::Binding::Apply(float value) const {
    if (channel == Channel::Value) {
        *exposed = value;
        return;
    }
    Transform* target = transform.Get();
    if (!target) return;
    if (channel == Channel::X || channel == Channel::Y) {
        Vec3 position = target->LocalPosition();
        if (channel == Channel::X) position.x = rest.x + value;
        if (channel == Channel::Y) position.y = rest.y + value;
        target->SetLocalPosition(position);
    }
    if (channel == Channel::Angle) target->localEulerAngles.z = rest.x + value;
    if (channel == Channel::ScaleX || channel == Channel::Scale) target->localScale.x = rest.x * value;
    if (channel == Channel::ScaleY || channel == Channel::Scale) target->localScale.y = rest.y * value;
    if (channel == Channel::Active) target->SetActive(value != 0);
}

// Passes the value that leaves the rest pose unchanged: 0 where values are added, 1 where they
// multiply. Active and exposed values are written as they are, so those get the rest value itself.
void Animator::Binding::Restore() const {
    if (channel == Channel::Active || channel == Channel::Value) return Apply(rest.x);
    const bool adds = channel == Channel::X || channel == Channel::Y || channel == Channel::Angle;
    Apply(adds ? 0.0f : 1.0f);
}

void Animator::Awake() {
    // A clip that was put on track 0 before this ran is left to play.
    if (idle && !_tracks[0].clip) SetAnimation(0, idle, true);
}

void Animator::OnEnable() {
    animators.Add(this);
}

void Animator::OnDisable() {
    animators.Remove(this);
}

void Animator::DefineTrigger(int parameter, AnimationClip clip) {
    DefineBool(parameter, std::move(clip), {});
}

void Animator::DefineBool(int parameter, AnimationClip whenSet, AnimationClip whenCleared) {
    _parameters.push_back({parameter, std::move(whenSet), std::move(whenCleared)});
}

// Keeps a pointer to `value`, which must therefore outlive its use here. Its present content
// becomes the rest value.
void Animator::Expose(std::string name, float& value) {
    _bindings.push_back({std::move(name), Channel::Value, nullptr, &value, {value, 0}});
}

// One binding for each pair of bone and channel, so the rest value is read once and not again from
// a pose in the middle of a clip. Bindings are never removed, which keeps the returned index
// valid.
std::size_t Animator::Bind(const AnimationTrack& track) {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i].channel == track.channel && _bindings[i].bone == track.bone) return i;
    }
    const Ref<Transform> bone = track.bone.empty() ? GetTransform() : GetTransform().Find(track.bone);
    // Only `Expose` makes bindings for values, so one that was not found above was never exposed.
    if (!bone || track.channel == Channel::Value) {
        throw std::invalid_argument(
            fmt::format("\"{}\" has no \"{}\" to animate", GetTransform().name, track.bone));
    }
    _bindings.push_back({track.bone, track.channel, bone, nullptr, RestOf(*bone, track.channel)});
    return _bindings.size() - 1;
}

// Finds the bones and reserves room ahead of time; an unknown bone throws here and not during
// play.
void Animator::Prepare(int track, const AnimationClip& clip) {
    for (const AnimationTrack& keys : clip.Tracks()) Bind(keys);
    _tracks.at(static_cast<std::size_t>(track)).bindings.reserve(clip.Tracks().size());
}

void Animator::SetAnimation(int track, const AnimationClip& clip, bool loop, float startTime) {
    Playing& playing = _tracks.at(static_cast<std::size_t>(track));
    // Bones that the new clip does not drive would otherwise stay in the old clip's last pose.
    for (const std::size_t binding : playing.bindings) _bindings[binding].Restore();
    // First, so that a missing bone leaves the track as it was.
    Prepare(track, clip);

    playing.clip = clip;
    playing.bindings.clear();
    for (const AnimationTrack& keys : clip.Tracks()) playing.bindings.push_back(Bind(keys));
    playing.time = startTime;
    playing.loop = loop;
    // An empty clip counts as ended, so `Advance` skips it and never divides by its duration of 0.
    playing.ended = !clip;
    // Shows the first pose now, without waiting for the next update.
    Pose(playing);
}

const AnimationClip& Animator::Current(int track) const {
    return _tracks.at(static_cast<std::size_t>(track)).clip;
}

std::size_t Animator::IndexOfParameter(int id) const {
    const auto parameter = std::ranges::find(_parameters, id, &Parameter::id);
    if (parameter == _parameters.end()) {
        throw std::invalid_argument(
            fmt::format("The animator of \"{}\" has no such parameter", GetTransform().name));
    }
    return static_cast<std::size_t>(parameter - _parameters.begin());
}

void Animator::SetTrigger(int parameter) {
    SetAnimation(0, _parameters[IndexOfParameter(parameter)].whenSet, false);
}

void Animator::ResetTrigger(int parameter) {
    // Clips are equal when they share their keys, so this stops the trigger's clip only if it is
    // still the one playing.
    if (Current(0) == _parameters[IndexOfParameter(parameter)].whenSet) SetAnimation(0, idle, true);
}

void Animator::SetBool(int parameter, bool value) {
    Parameter& flag = _parameters[IndexOfParameter(parameter)];
    // Only a change starts a clip: setting true twice in a row plays `whenSet` once.
    if (std::exchange(flag.value, value) != value)
        SetAnimation(0, value ? flag.whenSet : flag.whenCleared, false);
}

void Animator::Rebind() {
    for (Parameter& parameter : _parameters) parameter.value = false;
    // Track 0 comes last, because clearing a higher track puts its bones back to rest and could
    // undo the idle pose.
    for (int track = kTrackCount - 1; track > 0; --track) SetAnimation(track, {}, false);
    SetAnimation(0, idle, true);
}

// The binding at each index belongs to the clip's track at the same index, so the two lists must
// be replaced together.
void Animator::Pose(const Playing& playing) const {
    for (std::size_t i = 0; i < playing.bindings.size(); ++i) {
        _bindings[playing.bindings[i]].Apply(playing.clip.Tracks()[i].Sample(playing.time));
    }
}

// Tracks are posed in order, so where two running tracks drive the same bone and channel, the
// higher one wins.
void Animator::Advance(float seconds) {
    for (Playing& playing : _tracks) {
        if (playing.ended) continue;
        playing.time += seconds;
        const bool atEnd = playing.time >= playing.clip.Duration();
        // Keeps the overshoot, so loops do not drift: 0.5 in a clip of 0.4 seconds becomes 0.1.
        if (atEnd && playing.loop) playing.time = std::fmod(playing.time, playing.clip.Duration());
        Pose(playing);
        if (!atEnd || playing.loop) continue;

        // Marked before the calls below, since either may start a new clip on this track and clear
        // the mark. Idle starts before the listeners run, so a clip that they choose replaces idle
        // and not the other way round.
        playing.ended = true;
        if (idle && &playing == &_tracks[0]) SetAnimation(0, idle, true);
        onClipEnded.Invoke();
    }
}

void Animator::UpdateAll() {
    // Both deltas are read once for all animators. Those on the fixed clock are left to
    // `FixedUpdateAll`, or they would advance twice.
    animators.ForEach([game = Time::DeltaTime(), real = Time::UnscaledDeltaTime()](Animator& animator) {
        if (animator.clock != Clock::Fixed) animator.Advance(animator.clock == Clock::Game ? game : real);
    });
}

void Animator::FixedUpdateAll() {
    animators.ForEach([](Animator& animator) {
        if (animator.clock == Clock::Fixed) animator.Advance(Time::kFixedDeltaTime);
    });
}

}  // namespace fenwold
