/*
 * Hands a group's fade and pointer setting down through the inherited state, but finds locks by
 * climbing from the object that asks.
 */
#include "engine/ui/canvas_group.h"

namespace fenwold {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Affect(CanvasState& state) const {
    if (!Enabled()) return;
    // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
    state.alpha *= Clamp01(alpha);
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
}

}  // namespace fenwold
