/*
 * Draws the picture over the rectangle in the graphic's drawn colour, falls back to the sprite,
 * and draws nothing without either.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/painter.h"

namespace fenwold {

void RawImage::Draw(Painter& painter, const CanvasState& state) {
    const Rect rect = GetRectTransform().LocalRect();
    const Paint paint{state.toScreen, DrawnColor(state)};
    if (picture) {
        painter.DrawPicture(picture, rect, paint);
    } else if (sprite) {
        painter.DrawSprite(sprite, rect, paint);
    }
}

}  // namespace fenwold
