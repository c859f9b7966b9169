/*
 * Draws a sprite as a sliced rectangle placed around its object's origin.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace fenwold {

SpriteRenderer::SpriteRenderer(Sprite shown, int order, Vec2 worldSize) : sprite(shown), size(worldSize) {
    sortingOrder = order;
}

void SpriteRenderer::Draw(Painter& painter, const Affine& toScreen) const {
    const Vec2 drawnSize = DrawnSize();
    // A size of 2 x 1 with a centred pivot starts at (-1, -0.5).
    painter.DrawSliced(sprite, {-drawnSize * pivot, drawnSize}, 1 / kSpriteUnitsPerWorldUnit,
                       {toScreen, color, flash});
}

}  // namespace fenwold
