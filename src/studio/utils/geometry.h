#pragma once

#include <span>

#include "engine/core/math.h"

namespace fenwold {

class AnimationCurve;
class BoxCollider2D;

struct Int2 {
    int x = 0;
    int y = 0;
};

namespace Utils {

/// Sets the tangents so that the curve runs straight from key to key.
void SetCurveLinear(AnimationCurve& curve);

/// Whether boxes of the colliders' sizes, centred on the given positions, overlap or touch.
bool IsCollider(Vec2 posObject1, const BoxCollider2D& boxObject1, Vec2 posObject2,
                const BoxCollider2D& boxObject2);

Vec2 Vector3To2(Vec3 vector3);
/// Halves go to the even neighbour.
Vec3 Round(Vec3 vector, int decimalPlaces);
Vec2 Round(Vec2 vector, int decimalPlaces);
void FlipVector3(std::span<Vec3> lsV3, int flipX, int flipY);
Vec3 ScaleVector(Vec3 vector, float x, float y, float z);

}  // namespace Utils
}  // namespace fenwold
