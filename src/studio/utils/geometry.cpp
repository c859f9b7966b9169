#include "studio/utils/geometry.h"

#include "engine/core/animation_curve.h"
#include "engine/physics/collider_2d.h"

namespace fenwold::Utils {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

void SetCurveLinear(AnimationCurve& curve) {
    const std::vector<Keyframe> keys = curve.Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Keyframe key = keys[i];
        key.inTangent = i > 0 ? Slope(keys[i - 1], key) : 0;
        key.outTangent = i + 1 < keys.size() ? Slope(key, keys[i + 1]) : 0;
        curve.SetKey(static_cast<int>(i), key);
    }
}

bool IsCollider(Vec2 posObject1, const BoxCollider2D& boxObject1, Vec2 posObject2,
                const BoxCollider2D& boxObject2) {
    const Vec2 reach = (boxObject1.Bounds().size + boxObject2.Bounds().size) / 2;
    const Vec2 gap = posObject2 - posObject1;
    return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y;
}

Vec2 Vector3To2(Vec3 vector3) {
    return vector3.XY();
}

Vec3 Round(Vec3 vector, int decimalPlaces) {
    float multiplier = 1;
    for (int i = 0; i < decimalPlaces; ++i) multiplier *= 10;
    const auto round = [multiplier](float value) { return std::nearbyint(value * multiplier) / multiplier; };
    return {round(vector.x), round(vector.y), round(vector.z)};
}

Vec2 Round(Vec2 vector, int decimalPlaces) {
    return Round(Vec3(vector), decimalPlaces).XY();
}

void FlipVector3(std::span<Vec3> lsV3, int flipX, int flipY) {
    for (Vec3& vector : lsV3)
        vector = ScaleVector(vector, static_cast<float>(flipX), static_cast<float>(flipY), 1);
}

Vec3 ScaleVector(Vec3 vector, float x, float y, float z) {
    return {vector.x * x, vector.y * y, vector.z * z};
}

}  // namespace fenwold::Utils
