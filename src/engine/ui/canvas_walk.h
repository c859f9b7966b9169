#pragma once

#include "engine/ui/canvas_element.h"

// Drawing and the pointer go through the tree by the same walk, so that what is seen is what is hit.

namespace fenwold {

/// The state of `object`, given its parent's.
CanvasState StateWithin(const CanvasState& parentState, const Transform& object);
/// The same, worked out from the top of the tree.
CanvasState StateOf(const Transform& object);

/// The upright box around a rectangle on the screen, cut to the clip. It has no size if nothing is left.
Rect VisibleBounds(const RectTransform& rect, const CanvasState& state);

/// Calls `visit(component, state)` for every enabled component of a shown branch, back to front.
template <class Visit>
void WalkShown(const Transform& object, const CanvasState& state, Visit&& visit) {
    if (!state.isShown) return;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled()) visit(*component, state);
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) WalkShown(*child, StateWithin(state, *child), visit);
    }
}

}  // namespace fenwold
