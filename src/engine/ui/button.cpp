/*
 * Turns pointer events into a tint on a target graphic and a click for listeners. The disabled
 * tint follows the button's own switch alone, while the pressed tint and the click also ask the
 * canvas groups above.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace fenwold {

void Button::SetInteractable(bool interactable) {
    // Setting the same value again changes nothing, so a held button keeps its pressed tint.
    if (std::exchange(_interactable, interactable) != interactable) ShowState(false);
}

bool Button::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetSceneObject());
}

void Button::OnPointerDown(const PointerEvent&) {
    ShowState(IsInteractable());
}

void Button::OnPointerUp(const PointerEvent&) {
    ShowState(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnEnable() {
    ShowState(false);
}

void Button::ShowState(bool isHeld) {
    if (targetGraphic) targetGraphic->tint = !_interactable ? disabledColor : isHeld ? pressedColor : Color{};
}

}  // namespace fenwold
