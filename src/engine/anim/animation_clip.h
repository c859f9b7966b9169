#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/ease.h"

namespace fenwold {

/// What a key drives. Places and angles are added to the bone's rest pose, and scales multiply it.
enum class Channel {
    X,
    Y,
    Angle,
    ScaleX,
    ScaleY,
    /// Both axes.
    Scale,
    /// Switches the bone on (1) or off (0), at the key's time and with nothing in between.
    Active,
    /// A number given to `Animator::Expose` under the bone's name, such as an alpha.
    Value,
};

struct AnimationKey {
    float time = 0;
    float value = 0;
    /// Of the way from the key before.
    Ease ease = Ease::InOutSine;
};

struct AnimationTrack {
    /// The name of an object below the animator's; empty for that object itself.
    std::string bone;
    Channel channel = Channel::X;
    /// In order of time. The end values hold before and after them.
    std::vector<AnimationKey> keys;

    float Sample(float time) const;
};

/// Keyframes for named bones. Copies share them.
///
///     const AnimationClip hop(0.4f, {{"body", Channel::Y, {{0, 0}, {0.2f, 30, Ease::OutQuad}, {0.4f, 0}}}});
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(float seconds, std::vector<AnimationTrack> tracks);

    explicit operator bool() const { return _tracks != nullptr; }
    bool operator==(const AnimationClip&) const = default;
    float Duration() const { return _duration; }
    const std::vector<AnimationTrack>& Tracks() const;

private:
    float _duration = 0;
    std::shared_ptr<const std::vector<AnimationTrack>> _tracks;
};

}  // namespace fenwold
