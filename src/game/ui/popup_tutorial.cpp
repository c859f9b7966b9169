/*
 * Steps through the pictures by presses, and raises an event at the start, on moving to the last
 * picture and at the end.
 */
#include "game/ui/popup_tutorial.h"

#include "game/game_manager.h"
#include "studio/utils/mv_input.h"

namespace fenwold {

void PopupTutorial::Init() {
    _currentStep = 1;
    ShowCurrentStep();
    onStartTut->RaiseEvent();
}

void PopupTutorial::Update() {
    if (!IsShowing() || !MVInput::IsMouseDown()) return;
    // With three steps, the first press shows 2, the second shows 3 and asks for the drag, and the
    // third makes 4 and closes.
    if (++_currentStep > steps.size()) {
        onEndDragTut->RaiseEvent();
        Close();
        return;
    }
    ShowCurrentStep();
    if (_currentStep == steps.size()) onStartDragTut->RaiseEvent();
}

void PopupTutorial::ShowCurrentStep() {
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i]->SetActive(i + 1 == _currentStep);
}

void PopupTutorial::OnDisappear() {
    Panel::OnDisappear();
    Gm()->Data().user.showTut = false;
}

}  // namespace fenwold
