/*
 * Judges whether a graphic can be seen, and in what colour, from the same inherited state that
 * drawing uses.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"

namespace fenwold {

bool Graphic::IsVisible() const {
    if (!IsActiveAndEnabled() || !GetTransform().GetComponentInParent<Canvas>()) return false;
    const CanvasState state = StateOf(GetTransform());
    return state.isShown && DrawnColor(state).a > 0 && state.toScreen.Determinant() != 0 &&
           VisibleBounds(GetRectTransform(), state).size != Vec2{};
}

Color Graphic::DrawnColor(const CanvasState& state) const {
    // Alphas multiply: 0.5 under a group at 0.5 is drawn at 0.25.
    return color * tint * Color{}.WithAlpha(state.alpha);
}

}  // namespace fenwold
