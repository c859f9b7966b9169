#pragma once

#include "engine/ui/button.h"

namespace fenwold {

class ButtonAnim;

/// A button that can come and go with an animation.
class MVButton : public Button {
public:
    Ref<ButtonAnim> buttonAnim;

    void Show(bool instant = false);
    void Hide(bool instant = false);
    /// Takes the `ButtonAnim` on the same object.
    void Setup();
};

}  // namespace fenwold
