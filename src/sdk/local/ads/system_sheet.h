#pragma once

#include "engine/core/component.h"

namespace fenwold {
class Button;
}

namespace fenwold::sdk {

/// Something of a service's own that covers the game, which is suspended for as long as it is up.
class SystemSheet : public Component {
public:
    /// There is one at most.
    static Ref<SystemSheet> Showing();

    Ref<Button> closeButton;
    /// Runs at the start of the frame after the sheet has gone.
    Action onClosed;

protected:
    void OnEnable() override;
    void Close();
};

}  // namespace fenwold::sdk
