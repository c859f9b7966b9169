#pragma once

#include <vector>

namespace fenwold {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A cubic curve through its keys, which are kept in order of time. It holds its end values beyond them.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// From (0, 0) to (1, 1) with flat ends.
    static AnimationCurve EaseInOut();

    const std::vector<Keyframe>& Keys() const { return _keys; }
    /// False, and nothing added, if there is a key at that time.
    bool AddKey(Keyframe key);
    void SetKey(int index, Keyframe key);
    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    void Sort();

    std::vector<Keyframe> _keys;
};

}  // namespace fenwold
