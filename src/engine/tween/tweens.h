#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace fenwold {

class RectTransform;
class Transform;

/// Makes and stops tweens. Each has an owner, which is also its target unless `SetTarget` names another.
class Tweens {
public:
    /// Any number. `apply` is never called once `owner` is destroyed.
    static Tween To(const Object& owner, float from, float to, float seconds,
                    std::function<void(float)> apply);
    /// Any whole number, exact over the whole 32-bit range.
    static Tween Count(const Object& owner, int from, int to, float seconds, std::function<void(int)> apply);
    /// Any property, from the value that `read` gives when the tween begins.
    static Tween To(const Object& owner, std::function<float()> read, std::function<void(float)> apply,
                    float to, float seconds);

    static Tween Move(Transform& target, Vec3 worldPosition, float seconds);
    static Tween LocalMove(Transform& target, Vec3 position, float seconds);
    static Tween Scale(Transform& target, Vec3 scale, float seconds);
    static Tween Scale(Transform& target, float scale, float seconds);
    static Tween ScaleX(Transform& target, float x, float seconds);
    static Tween ScaleY(Transform& target, float y, float seconds);
    /// About z, in the fast mode: from the present angle read within [0, 360), and a turn of more than 180
    /// degrees is shortened by one full turn.
    static Tween Rotate(Transform& target, float degrees, float seconds);
    static Tween AnchorPos(RectTransform& target, Vec2 position, float seconds);
    static Tween AnchorPosY(RectTransform& target, float y, float seconds);
    static Tween SizeDelta(RectTransform& target, Vec2 size, float seconds);

    /// For whatever has an `alpha` (a canvas group) or else a `color` (an image, a label, a sprite).
    template <class T>
    static Tween Fade(T& target, float alpha, float seconds) {
        if constexpr (requires { target.alpha; }) {
            return Field(target, target.alpha, alpha, seconds);
        } else {
            return Field(target, target.color.a, alpha, seconds);
        }
    }
    /// A float member of `owner`.
    static Tween Field(const Object& owner, float& field, float to, float seconds);

    static Sequence NewSequence(const Object& owner);
    /// On real time unless told otherwise.
    static Tween DelayedCall(const Object& owner, float seconds, Action action, bool realTime = true);

    static void Kill(const Object& target);
    static void KillId(std::string_view id);
    static void Complete(const Object& target);

    /// The clock of every later tween that does not choose its own.
    static void SetDefaultRealTime(bool realTime);

private:
    friend class Engine;
    friend class Sequence;

    static Tween Make(ObjectId owner, float seconds);
    static Tween Make(const Object& owner, Vec3 to, float seconds, std::function<Vec3()> read,
                      std::function<void(Vec3)> apply);
    static void Update();
    static void FixedUpdate();
};

}  // namespace fenwold
