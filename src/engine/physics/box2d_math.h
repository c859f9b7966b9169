#pragma once

#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace fenwold {

/// Box2D asserts on a number that is not finite, and overflows on one that is merely huge.
inline float WithinPhysicsRange(float value) {
    constexpr float kLimit = 1e5f;
    return std::isnan(value) ? 0 : std::clamp(value, -kLimit, kLimit);
}

inline b2Vec2 ToBox2D(Vec2 v) {
    return {WithinPhysicsRange(v.x), WithinPhysicsRange(v.y)};
}
inline float ToRadians(float degrees) {
    return WithinPhysicsRange(degrees * kDegToRad);
}
inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace fenwold
