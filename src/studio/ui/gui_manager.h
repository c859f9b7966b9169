#pragma once

#include <cstdint>
#include <map>
#include <queue>
#include <vector>

#include "engine/core/template.h"
#include "studio/singleton.h"
#include "studio/ui/ui_panel.h"

namespace fenwold {

class Camera;
class CanvasScaler;
class Image;
class Text;
class UILoading;

/// Creates each panel once from the catalogue, puts it on its layer and tracks what is showing. The panels
/// live under its object, and so survive scene loads with it.
class GUIManager : public Singleton<GUIManager> {
public:
    /// From the bottom to the top.
    using PanelStack = std::vector<Ref<UIPanel>>;

    Ref<Canvas> layerLoading;
    Ref<Canvas> layerNotify;
    Ref<Canvas> layerPopup;
    Ref<Canvas> layerScreen;
    Ref<Camera> mainCamera;
    Ref<Canvas> root;
    Ref<CanvasGroup> rootCanvasGroup;
    Ref<CanvasScaler> rootCanvasScaler;
    Ref<UILoading> loadingUi;
    Ref<RectTransform> rootRect;

    /// Binds the camera, and follows the scene loads from here on.
    void Init();
    void ReloadCamera();

    /// The panel of that id, active and in front of its layer; a screen closes the one before it. Throws,
    /// with nothing changed, if the id has no layer or no template.
    Ref<UIPanel> NewPanel(UiPanelType id);
    /// The catalogue's last entry for the id; empty if there is none.
    Template<UIPanel> GetPrefab(UiPanelType id) const;
    Ref<Canvas> GetRootByType(PanelType type) const;

    /// Nothing unless it has been created.
    Ref<UIPanel> GetPanel(UiPanelType id) const;
    Ref<UIPanel> GetCurrentScreen() const;
    Ref<UIPanel> GetTopPopup() const;
    const PanelStack& ShowingPopups() const { return _showingPopups; }
    /// Screens, popups and notifications alike.
    PanelStack ShowingPanels() const;

    static PanelStack MakeElementToTopStack(Ref<UIPanel> panel, PanelStack stack);
    /// Throws if there is no screen to leave.
    void GoBackLastScreen();
    /// Takes the panel off the lists of what is showing, without closing it.
    void Dismiss(Ref<UIPanel> panel);
    void DismissTopPopup();
    void DismissPanelById(UiPanelType id);
    void ClearGui();
    static void DestroyChildren(Transform& parent);

    /// `action` runs once no popup is showing. Each time the last popup closes, one action runs.
    void AddPopupQueue(Action action);
    void CheckPopupQueue();

    void StartLoading();
    void FinishLoading();
    void SetInteractable(bool interactable);
    void ShowGui();
    void HideGui();

    /// Counts through about half of the difference, then shows the new value.
    static Routine TextAnim(std::int64_t oldValue, std::int64_t newValue, Ref<Text> label);
    static Routine ProgressAnim(float oldFill, float newFill, Ref<Image> bar);

protected:
    void Awake() override;

private:
    Ref<UIPanel> CreatePanel(UiPanelType id, PanelType type);
    void PushScreen(Ref<UIPanel> screen);

    std::map<UiPanelType, Ref<UIPanel>> _initiedPanels;
    std::queue<Action> _queuePopup;
    PanelStack _showingNotifications;
    PanelStack _showingPopups;
    PanelStack _screenStack;
};

}  // namespace fenwold
