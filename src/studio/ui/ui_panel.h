#pragma once

#include "studio/mv_behaviour.h"
#include "studio/ui/ui_panel_type.h"

namespace fenwold {

class Canvas;
class CanvasGroup;
class GUIManager;
class PanelAnim;
enum class TypeSound;

/// A screen or a popup. It is created once and kept for the run: closing only hides it. The game's panels
/// derive from it through `Panel`.
class UIPanel : public MVBehaviour {
public:
    UIPanel();

    Ref<GUIManager> gui;
    /// While it is set, `Panel::OnAppear` does nothing. Disappearing clears it.
    bool isInited = false;
    /// The panel's own canvas.
    Ref<Canvas> root;
    /// `OpenPopup` and `ClosePopup` unless set.
    TypeSound openSound;
    TypeSound closeSound;
    /// Optional.
    Ref<PanelAnim> panelAnimator;

    virtual UiPanelType GetId() const { return UiPanelType::None; }
    virtual void OnAppear();
    virtual void OnDisappear();
    /// From here on the panel takes no input, though it may still be seen going out. Does nothing to a panel
    /// that is already closed.
    virtual void Close();
    virtual void Hide();
    virtual void RegisterEvent() {}
    virtual void UnregisterEvent() {}

    /// Shown, and neither closed nor hidden since.
    bool IsShowing() const;
    /// No in- or out-animation is running.
    bool IsAtRest() const;

protected:
    void Awake() override;

    /// Asks the panel manager for a panel, which is then active and in front but has yet to appear.
    static UIPanel& NewPanel(UiPanelType id);

private:
    friend class GUIManager;
    void SetClosed(bool closed);

    Ref<CanvasGroup> _inputGate;
    bool _isClosed = false;
};

}  // namespace fenwold
