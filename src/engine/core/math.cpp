/*
 * Angle, rounding and 2D transform helpers that settle their edge cases themselves, such as NaN or
 * a collapsed scale.
 */
#include "engine/core/math.h"

namespace fenwold {

float NormalizeDegrees(float degrees) {
    // fmod keeps the sign: -450 gives -90, which the next line turns into 270.
    const float wrapped = std::fmod(degrees, 360.0f);
    const float positive = wrapped < 0 ? wrapped + 360.0f : wrapped;
    // A tiny negative angle rounds up to a whole turn.
    return positive < 360.0f ? positive : 0.0f;
}

int TruncateToInt(double value) {
    // Clamping would let NaN through, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

int RoundToInt(double value) {
    // In the default rounding mode, halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return TruncateToInt(std::nearbyint(value));
}

Quaternion Quaternion::FromAngle(float degrees) {
    const float half = degrees * kDegToRad / 2;
    return {0, 0, std::sin(half), std::cos(half)};
}

float Quaternion::Angle() const {
    return 2 * std::atan2(z, w) * kRadToDeg;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * kDegToRad);
    const float cosine = std::cos(degrees * kDegToRad);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    constexpr float kCollapsed = 1e-12f;
    const float determinant = Determinant();
    Affine inverse;
    if (std::abs(determinant) > kCollapsed) {
        inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
        inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
    }
    // Makes the inverse take the origin back to zero: scale 2 with origin (6, 0) gives scale 0.5
    // with origin (-3, 0).
    inverse.origin = -inverse.ApplyToDirection(origin);
    return inverse;
}

}  // namespace fenwold
