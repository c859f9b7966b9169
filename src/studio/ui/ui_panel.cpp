/*
 * Takes a panel through appearing and closing. Appearing opens the input gate, starts the
 * in-animation, registers events and plays a sound; `Close` shuts the gate first, then undoes the
 * rest through `OnDisappear` and reports to the manager. `_isClosed` and the gate change together
 * in `SetClosed`, so a panel still animating out already counts as closed.
 */
#include "studio/ui/ui_panel.h"

#include "engine/ui/canvas_group.h"
#include "game/audio/audio_assistant.h"
#include "studio/ui/gui_manager.h"
#include "studio/ui/panel_anim.h"

namespace fenwold {

UIPanel::UIPanel() : openSound(TypeSound::OpenPopup), closeSound(TypeSound::ClosePopup) {}

void UIPanel::Awake() {
    gui = GUIManager::Instance();
    if (panelAnimator) panelAnimator->Setup(*this);
}

UIPanel& UIPanel::NewPanel(UiPanelType id) {
    return *GUIManager::Instance()->NewPanel(id);
}

void UIPanel::OnAppear() {
    SetClosed(false);
    if (panelAnimator) panelAnimator->StartAnimIn();
    RegisterEvent();
    AudioAssistant::Shot(openSound);
}

void UIPanel::OnDisappear() {
    if (panelAnimator) panelAnimator->StartAnimOut();
    UnregisterEvent();
    AudioAssistant::Shot(closeSound);
    isInited = false;
}

void UIPanel::Close() {
    // Keeps a second call from replaying the sound and dismissing the panel twice.
    if (_isClosed) return;
    SetClosed(true);
    OnDisappear();
    // With an out-animation the panel must stay active until that ends, so the hiding is left to
    // the animator.
    if (!panelAnimator || panelAnimator->animOut == PanelAnim::AnimOutType::None) Hide();
    gui->Dismiss(this);
    gui->CheckPopupQueue();
}

void UIPanel::Hide() {
    SetActive(false);
}

bool UIPanel::IsShowing() const {
    return !_isClosed && GetSceneObject().ActiveInHierarchy();
}

bool UIPanel::IsAtRest() const {
    return !panelAnimator || !panelAnimator->IsPlaying();
}

// A panel on its way out still stops the pointer, so that a second tap does not land on what lies behind it.
void UIPanel::SetClosed(bool closed) {
    _isClosed = closed;
    if (!_inputGate) _inputGate = GetComponent<CanvasGroup>();
    if (!_inputGate) _inputGate = GetSceneObject().Add<CanvasGroup>();
    _inputGate->interactable = !closed;
}

}  // namespace fenwold
