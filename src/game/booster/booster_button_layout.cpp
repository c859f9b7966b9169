/*
 * Refreshes the booster buttons and runs a coroutine that pulses them in turn. SetHighlight starts
 * and stops it, and `_isHighlighting` keeps a second one from starting beside it.
 */
#include "game/booster/booster_button_layout.h"

#include "game/booster/booster_button.h"
#include "studio/utils/yielders.h"

namespace fenwold {
namespace {

constexpr float kSecondsBetweenPulses = 1;

}  // namespace

void BoosterButtonLayout::Init() {
    UpdateButtons();
    SetHighlight(false);
}

void BoosterButtonLayout::UpdateButtons() {
    for (const Ref<BoosterButton>& button : buttons) button->UpdateVisual();
}

void BoosterButtonLayout::SetHighlight(bool isHighlighted) {
    if (!isHighlighted) {
        StopAllRoutines();
        // Stopping the routine does not clear its flag; left set, it would block the next
        // highlight.
        _isHighlighting = false;
    } else if (!_isHighlighting && !buttons.empty() && IsActiveAndEnabled()) {
        StartRoutine(HighlightRoutine());
    }
}

void BoosterButtonLayout::OnDisable() {
    SetHighlight(false);
}

Routine BoosterButtonLayout::HighlightRoutine() {
    _isHighlighting = true;
    for (std::size_t index = 0;; index = (index + 1) % buttons.size()) {
        buttons[index]->Highlight();
        co_await Yielders::Get(kSecondsBetweenPulses);
    }
}

}  // namespace fenwold
