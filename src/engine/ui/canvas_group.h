#pragma once

#include "engine/ui/canvas_element.h"

namespace fenwold {

/// Fades or locks its object and everything below it.
class CanvasGroup : public CanvasElement {
public:
    float alpha = 1;
    /// When off, the controls below do not respond, though they still stop the pointer.
    bool interactable = true;
    /// When off, the pointer passes through.
    bool blocksRaycasts = true;

    /// False if a group on or above `object` is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void Affect(CanvasState& state) const override;
};

}  // namespace fenwold
