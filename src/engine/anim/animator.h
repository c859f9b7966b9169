#pragma once

#include <array>
#include <string_view>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/response.h"

namespace fenwold {

/// Plays clips on the objects below its own. It serves as a skeleton, whose clips are set on tracks, and as
/// an animator, whose clips answer triggers and flags on track 0. A clip that does not loop holds its last
/// pose. A bone's rest pose is the one it has when it is first animated.
class Animator : public Component {
public:
    static constexpr int kTrackCount = 2;
    enum class Clock { Game, Real, Fixed };

    /// `Fixed` is for an object that physics must see move.
    Clock clock = Clock::Game;
    /// Loops on track 0 from the start, and whenever a clip there has ended.
    AnimationClip idle;
    /// Runs when a clip that does not loop has ended.
    Response<> onClipEnded;

    /// FNV-1a.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        return static_cast<int>(hash);
    }

    // Set-up.
    void DefineTrigger(int parameter, AnimationClip clip);
    void DefineBool(int parameter, AnimationClip whenSet, AnimationClip whenCleared);
    /// For `Channel::Value`. `value` must belong to this object or one below it.
    void Expose(std::string name, float& value);

    /// `startTime` lets many copies of one loop run out of step. Throws if a bone is missing.
    void SetAnimation(int track, const AnimationClip& clip, bool loop, float startTime = 0);
    /// Finds the bones of a clip now, so that playing it on that track later allocates nothing.
    void Prepare(int track, const AnimationClip& clip);
    const AnimationClip& Current(int track) const;

    /// The trigger's clip starts from its beginning. An unknown parameter throws.
    void SetTrigger(int parameter);
    /// Stops the trigger's clip, if it is playing.
    void ResetTrigger(int parameter);
    /// Plays a clip when the flag, which starts cleared, changes.
    void SetBool(int parameter, bool value);
    /// Back to the rest pose and the idle clip, with every flag cleared.
    void Rebind();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Engine;

    struct Binding {
        std::string bone;
        Channel channel;
        Ref<Transform> transform;
        float* exposed = nullptr;
        Vec2 rest;

        void Apply(float value) const;
        void Restore() const;
    };
    struct Playing {
        AnimationClip clip;
        /// Into `_bindings`, one for each track of the clip.
        std::vector<std::size_t> bindings;
        float time = 0;
        bool loop = false;
        bool ended = true;
    };
    struct Parameter {
        int id;
        AnimationClip whenSet;
        AnimationClip whenCleared;
        bool value = false;
    };

    static void UpdateAll();
    static void FixedUpdateAll();

    std::size_t Bind(const AnimationTrack& track);
    std::size_t IndexOfParameter(int id) const;
    void Advance(float seconds);
    void Pose(const Playing& playing) const;

    std::vector<Binding> _bindings;
    std::vector<Parameter> _parameters;
    std::array<Playing, kTrackCount> _tracks;
};

}  // namespace fenwold
