#pragma once

#include <string>

#include "engine/core/math.h"

namespace fenwold {

class SpriteRenderer;
class Transform;

namespace box {

// In world units. The top of the floor is at y = 0 and the box is centred on x = 0.
constexpr float kWidth = 8.6f;
constexpr float kLineY = 10;
constexpr float kHeldFruitY = 11.2f;
constexpr float kRailY = 12.3f;

/// The least that the camera shows: the interface's reference size, at 100 of its units to a world unit. So
/// the box keeps its place on a canvas, counted from the middle, on a screen of any shape.
constexpr Vec2 kLeastView{10.8f, 19.2f};
constexpr float kViewCentreY = 4.5f;
constexpr float CanvasY(float worldY) {
    return (worldY - kViewCentreY) * 100;
}

/// Back to front. The claw is at `FruitSpawner::kShownOrder`, and hides behind the backdrop.
enum DrawOrder {
    kRail = -12,
    kShadow = -11,
    kBoxBack = -10,
    kGuideline = -5,
    kFruit = 0,
    kBoxFrame = 5,
    kWarning = 6,
    kEffect = 20,
};

/// A piece of art at its own size, on a new object of that name.
SpriteRenderer& AddArt(Transform& parent, const std::string& art, Vec2 position, int order = 0);

}  // namespace box
}  // namespace fenwold
