#pragma once

#include "engine/core/component.h"

namespace fenwold {

/// An on/off switch, which shows one of two objects.
class ToggleButton : public Component {
public:
    Ref<SceneObject> on;
    Ref<SceneObject> off;

    /// Does not call `onToggled`.
    void Init(bool isOn, Delegate<void(bool)> onToggled);
    void Toggle();
    void UpdateVisual();

private:
    bool _isOn = false;
    Delegate<void(bool)> _onToggled;
};

}  // namespace fenwold
