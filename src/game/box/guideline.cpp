/*
 * Measures the free drop below its object, treating each fruit as a circle, and fills it with
 * evenly spaced dots.
 */
#include "game/box/guideline.h"

#include "engine/render/painter.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"

namespace fenwold {

float Guideline::Length() const {
    const Vec3 start = GetTransform().Position();
    float endY = floorY;
    for (const Ref<Fruit>& fruit : fruitManager->Fruits()) {
        const Vec3 centre = fruit->GetTransform().Position();
        const float radius = fruit->RightBound();
        const float across = start.x - centre.x;
        // A fruit that is only touched at its edge does not stop the line.
        if (std::abs(across) >= radius) continue;
        // The height at which the line enters the circle: radius 5, 3 across and a centre at 2
        // give 2 + 4 = 6.
        endY = std::max(endY, centre.y + std::sqrt(radius * radius - across * across));
    }
    return start.y - endY;
}

void Guideline::Draw(Painter& painter, const Affine& toScreen) const {
    const Paint paint{toScreen, Color{}};
    const float lastDot = Length() - dotSize;
    // `spacing` must be above 0 for this to end. Length 10, dot size 1 and spacing 2 give dots at
    // 0, 2, 4, 6 and 8.
    for (float down = 0; down < lastDot; down += spacing) {
        painter.DrawSprite(dot, {{-dotSize / 2, -down - dotSize / 2}, {dotSize, dotSize}}, paint);
    }
}

}  // namespace fenwold
