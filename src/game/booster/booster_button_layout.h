#pragma once

#include <vector>

#include "engine/core/component.h"

namespace fenwold {

class BoosterButton;

/// The row of booster buttons.
class BoosterButtonLayout : public Component {
public:
    /// Refreshes the buttons and ends the highlight.
    void Init();
    void UpdateButtons();
    /// While highlighted, the buttons pulse in turn from the first, one a second.
    void SetHighlight(bool isHighlighted);

    std::vector<Ref<BoosterButton>> buttons;

protected:
    void OnDisable() override;

private:
    Routine HighlightRoutine();

    bool _isHighlighting = false;
};

}  // namespace fenwold
