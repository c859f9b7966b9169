/*
 * Draws a solid rectangle or a sprite, which is fitted, sliced or stretched. Keeping the aspect
 * takes precedence over slicing by borders.
 */
#include "engine/ui/image.h"

namespace fenwold {
namespace {

Rect FitInside(Rect frame, Vec2 shape) {
    // A 200 by 100 sprite in a 300 by 300 frame is scaled by 1.5 to 300 by 150, leaving 75 free
    // above and below.
    const Vec2 size = shape * std::min(frame.size.x / shape.x, frame.size.y / shape.y);
    return {frame.Center() - size / 2, size};
}

}  // namespace

void Image::Draw(Painter& painter, const CanvasState& state) {
    const Rect rect = GetRectTransform().LocalRect();
    const Paint paint{state.toScreen, DrawnColor(state), state.flash};
    if (type == ImageType::Solid) return painter.DrawRect(rect, paint);
    if (!sprite) return;

    const Fill fill = type == ImageType::Filled ? Fill{fillMethod, Clamp01(fillAmount)} : Fill{};
    if (preserveAspect) {
        painter.DrawSprite(sprite, FitInside(rect, sprite.Size()), paint, fill);
    } else if (sprite.HasBorders()) {
        painter.DrawSliced(sprite, rect, borderScale, paint, fill);
    } else {
        painter.DrawSprite(sprite, rect, paint, fill);
    }
}

}  // namespace fenwold
