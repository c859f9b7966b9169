/*
 * Flips a stored state, shows the object that matches it and then passes the new state to Init's
 * delegate.
 */
#include "studio/widgets/toggle_button.h"

namespace fenwold {

void ToggleButton::Init(bool isOn, Delegate<void(bool)> onToggled) {
    _isOn = isOn;
    _onToggled = std::move(onToggled);
    UpdateVisual();
}

void ToggleButton::Toggle() {
    _isOn = !_isOn;
    UpdateVisual();
    _onToggled(_isOn);
}

void ToggleButton::UpdateVisual() {
    on->SetActive(_isOn);
    off->SetActive(!_isOn);
}

}  // namespace fenwold
