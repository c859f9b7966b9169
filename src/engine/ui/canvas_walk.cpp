/*
 * Works out what an object inherits by applying each transform and canvas element from the top of
 * the tree down, and measures what the clip leaves of a rectangle.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/core/screen.h"

namespace fenwold {

CanvasState StateWithin(const CanvasState& parentState, const Transform& object) {
    CanvasState state = parentState;
    state.toScreen = parentState.toScreen * object.LocalToParent();
    for (const auto& component : object.Components()) {
        // Disabled elements are asked too, because a disabled canvas has to hide its branch.
        if (const auto* element = dynamic_cast<const CanvasElement*>(component.get())) element->Affect(state);
    }
    return state;
}

CanvasState StateOf(const Transform& object) {
    if (!object.Parent()) return {.toScreen = {}, .clip = {{}, Screen::Size()}};
    return StateWithin(StateOf(*object.Parent()), object);
}

Rect VisibleBounds(const RectTransform& rect, const CanvasState& state) {
    const Rect local = rect.LocalRect();
    Vec2 min = state.toScreen.Apply(local.min);
    Vec2 max = min;
    // A turned rectangle can have its extremes at any corner, so all four are measured.
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 point = state.toScreen.Apply(local.min + local.size * corner);
        min = Min(min, point);
        max = Max(max, point);
    }
    min = Max(min, state.clip.min);
    const Vec2 size = Min(max, state.clip.Max()) - min;
    return {min, size.x < 0 || size.y < 0 ? Vec2{} : size};
}

}  // namespace fenwold
