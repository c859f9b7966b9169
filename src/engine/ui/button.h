#pragma once

#include "engine/core/component.h"
#include "engine/core/response.h"
#include "engine/ui/pointer_handlers.h"

namespace fenwold {

class Graphic;

/// Takes the taps on any raycast target on or below its object.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    Response<> onClick;

    /// Optional: tinted while the button is held, and while its own switch is off.
    Ref<Graphic> targetGraphic;
    Color pressedColor{0.88f, 0.88f, 0.88f};
    Color disabledColor{0.7f, 0.7f, 0.7f};

    /// The button's own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void ShowState(bool isHeld);

    bool _interactable = true;
};

}  // namespace fenwold
