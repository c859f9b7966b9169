/*
 * Creates panels on demand, keeps them by id in `_initiedPanels` for reuse, and tracks them in
 * separate lists for screens, popups and notifications. `NewPanel` creates or finds a panel, lists
 * it and activates it; `Dismiss` and `GoBackLastScreen` take it off its list. Actions added by
 * `AddPopupQueue` wait until `_showingPopups` is empty. `Init` ties the camera and the loading
 * screen to the scene load events. The two routines at the end animate a number and a bar in fixed
 * steps.
 */
#include "studio/ui/gui_manager.h"

#include <ranges>

#include "engine/core/game_time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/config/config_manager.h"
#include "game/loading/ui_loading.h"
#include "game/ui/main_screen.h"
#include "studio/events/event_global_manager.h"
#include "studio/utils/collections.h"
#include "studio/utils/formats.h"
#include "studio/utils/game_helper.h"
#include "studio/utils/interface.h"

namespace fenwold {
namespace {

constexpr float kTextAnimSeconds = 0.3f;
constexpr double kTextAnimCountedShare = 0.5;
constexpr float kProgressAnimSeconds = 1;

Ref<UIPanel> TopOf(const GUIManager::PanelStack& stack) {
    return stack.empty() ? nullptr : Utils::GetLast(stack);
}

}  // namespace

void GUIManager::Awake() {
    Singleton::Awake();
    // Clears out anything already lying under the layers, since `GetPanel` knows only panels that
    // `CreatePanel` has recorded.
    ClearGui();
}

void GUIManager::Init() {
    ReloadCamera();
    const Ref<EventGlobalManager> events = EventGlobalManager::Instance();
    events->OnStartLoadScene.AddListener({this, &GUIManager::StartLoading});
    // The last added is heard first: the new camera is bound before the loading screen goes.
    events->OnFinishLoadScene.AddListener({this, &GUIManager::FinishLoading});
    events->OnFinishLoadScene.AddListener({this, &GUIManager::ReloadCamera});
}

void GUIManager::ReloadCamera() {
    // Looked up only when the reference is empty, so a camera that was assigned and still exists
    // is kept.
    if (!mainCamera) mainCamera = Camera::Main();
    root->worldCamera = mainCamera;
}

Ref<UIPanel> GUIManager::NewPanel(UiPanelType id) {
    const PanelType type = GameHelper::GetPanelType(ToString(id));
    Ref<UIPanel> panel = GetPanel(id);
    // Done before the lists are touched, because it may throw. An entry that holds an empty
    // reference counts as not created, and is replaced.
    if (!panel) panel = CreatePanel(id, type);

    if (type == PanelType::Notification) {
        Utils::TryAdd(_showingNotifications, panel);
    } else if (type == PanelType::Popup) {
        // Removed and added again, so that a popup shown twice is listed once and becomes the one
        // that `GetTopPopup` answers.
        Utils::Remove(_showingPopups, panel);
        _showingPopups.push_back(panel);
    } else {
        PushScreen(panel);
    }

    panel->SetClosed(false);
    // A reused panel still has its old place among its siblings, so it has to be moved to the
    // front.
    panel->GetSceneObject().SetAsLastSibling();
    panel->SetActive(true);
    // The panel is active but not yet filled: the caller sets its arguments and then calls
    // `OnAppear`, as `Panel::Show` does.
    return panel;
}

Ref<UIPanel> GUIManager::CreatePanel(UiPanelType id, PanelType type) {
    const Template<UIPanel> prefab = GetPrefab(id);
    const Ref<Canvas> layer = GetRootByType(type);
    if (!layer) throw std::logic_error(fmt::format("The panel {} has no layer to go on", ToString(id)));
    if (!prefab) throw std::invalid_argument(fmt::format("The catalogue has no panel {}", ToString(id)));

    const Ref<UIPanel> panel = prefab.Instantiate(layer->GetTransform());
    _initiedPanels[id] = panel;
    return panel;
}

void GUIManager::PushScreen(Ref<UIPanel> screen) {
    const Ref<UIPanel> current = GetCurrentScreen();
    // Runs before the new screen is pushed, while the old one is still on top. Showing the current
    // screen again does not close it.
    if (current && current != screen && current->GetSceneObject().ActiveSelf()) current->Close();
    Utils::TryAdd(_screenStack, screen);
    // `TryAdd` leaves a screen that is already listed where it was, so it is moved to the top
    // here.
    _screenStack = MakeElementToTopStack(screen, std::move(_screenStack));
}

Template<UIPanel> GUIManager::GetPrefab(UiPanelType id) const {
    for (const PanelTemplate& entry :
         ConfigManager::Instance()->uiConfig.panelInstances | std::views::reverse) {
        if (entry.id == id) return entry.prefab;
    }
    return {};
}

Ref<Canvas> GUIManager::GetRootByType(PanelType type) const {
    switch (type) {
        case PanelType::Screen:
            return layerScreen;
        case PanelType::Popup:
            return layerPopup;
        case PanelType::Notification:
            return layerNotify;
        case PanelType::Loading:
            return layerLoading;
        case PanelType::None:
            break;
    }
    // `None` has no layer, which `CreatePanel` turns into an exception.
    return nullptr;
}

Ref<UIPanel> GUIManager::GetPanel(UiPanelType id) const {
    const auto entry = _initiedPanels.find(id);
    return entry == _initiedPanels.end() ? nullptr : entry->second;
}

Ref<UIPanel> GUIManager::GetCurrentScreen() const {
    return TopOf(_screenStack);
}

Ref<UIPanel> GUIManager::GetTopPopup() const {
    return TopOf(_showingPopups);
}

GUIManager::PanelStack GUIManager::ShowingPanels() const {
    PanelStack showing;
    for (const PanelStack* layer : {&_screenStack, &_showingPopups, &_showingNotifications}) {
        for (const Ref<UIPanel>& panel : *layer) {
            // Being listed is not enough: an entry may be empty, or its panel may not be showing.
            if (panel && panel->IsShowing()) showing.push_back(panel);
        }
    }
    return showing;
}

GUIManager::PanelStack GUIManager::MakeElementToTopStack(Ref<UIPanel> panel, PanelStack stack) {
    // Moves the others to the front in their old order: A, B, C with A as the panel becomes B, C,
    // A. A panel that is not in the stack changes nothing.
    std::ranges::stable_partition(stack, [&](const Ref<UIPanel>& other) { return other != panel; });
    return stack;
}

void GUIManager::GoBackLastScreen() {
    if (_screenStack.empty()) throw std::logic_error("There is no screen to go back from");
    const Ref<UIPanel> leaving = _screenStack.back();
    // Taken off before it is closed, so that whatever `Close` runs already sees the screen beneath
    // as the current one.
    _screenStack.pop_back();
    leaving->Close();

    const Ref<UIPanel> current = GetCurrentScreen();
    if (!current || current->GetId() == UiPanelType::MainScreen) {
        MainScreen::Show();
    } else {
        // This screen is already on top, so `PushScreen` closes nothing and the order stays as it
        // is.
        NewPanel(current->GetId())->OnAppear();
    }
}

void GUIManager::Dismiss(Ref<UIPanel> panel) {
    Utils::Remove(_showingPopups, panel);
    Utils::Remove(_showingNotifications, panel);
    // Only the top screen is removed; one further down keeps its place in the stack.
    if (!_screenStack.empty() && _screenStack.back() == panel) _screenStack.pop_back();
}

void GUIManager::DismissTopPopup() {
    if (const Ref<UIPanel> popup = GetTopPopup()) DismissPanelById(popup->GetId());
}

void GUIManager::DismissPanelById(UiPanelType id) {
    const Ref<UIPanel> panel = GetPanel(id);
    if (!panel) return;
    panel->Close();
    // Closing may have run a queued action that shows this very panel again.
    if (!panel->IsShowing()) Dismiss(panel);
}

void GUIManager::ClearGui() {
    for (const auto& [id, panel] : _initiedPanels) {
        if (panel) panel->Hide();
    }
    // The loading layer is not in this list and keeps its children.
    for (const Ref<Canvas>& layer : {layerScreen, layerPopup, layerNotify}) {
        if (layer) DestroyChildren(layer->GetTransform());
    }
}

void GUIManager::DestroyChildren(Transform& parent) {
    Utils::DestroyChildren(parent);
}

void GUIManager::AddPopupQueue(Action action) {
    _queuePopup.push(std::move(action));
    // May run an action within this very call. It takes the oldest one, which need not be the one
    // just added.
    CheckPopupQueue();
}

void GUIManager::CheckPopupQueue() {
    // An action whose owner has gone meanwhile is dropped, or it would hold up all behind it.
    while (!_queuePopup.empty() && !_queuePopup.front()) _queuePopup.pop();
    if (!_showingPopups.empty() || _queuePopup.empty()) return;
    const Action action = std::move(_queuePopup.front());
    // Removed before it runs, because the action may add to the queue and so re-enter this method,
    // which would otherwise find the same entry again.
    _queuePopup.pop();
    action();
}

void GUIManager::StartLoading() {
    loadingUi->root->SetActive(true);
    loadingUi->progressBar->SetValue(0);
}

void GUIManager::FinishLoading() {
    loadingUi->root->SetActive(false);
}

void GUIManager::SetInteractable(bool interactable) {
    rootCanvasGroup->interactable = interactable;
}

void GUIManager::ShowGui() {
    layerPopup->SetEnabled(true);
    layerScreen->SetEnabled(true);
}

// The notification and loading layers are not touched.
void GUIManager::HideGui() {
    layerPopup->SetEnabled(false);
    layerScreen->SetEnabled(false);
}

Routine GUIManager::TextAnim(std::int64_t oldValue, std::int64_t newValue, Ref<Text> label) {
    // Converted before subtracting, so that two distant values cannot overflow the integer type.
    const double difference = static_cast<double>(newValue) - static_cast<double>(oldValue);
    // With a fixed step of 0.02 seconds, going from 0 to 1000 gives 0.02 * 1000 / 0.3 * 0.5, or
    // about 33. Some 15 steps then count to about 495, and the last line jumps to 1000.
    const double step = Time::kFixedStep * difference / kTextAnimSeconds * kTextAnimCountedShare;
    // A smaller step would be cut to zero or one by the cast, so small changes are shown directly.
    if (std::abs(step) > 1) {
        std::int64_t value = oldValue;
        for (float progress = 0; progress < kTextAnimSeconds; progress += Time::kFixedDeltaTime) {
            value += static_cast<std::int64_t>(step);
            label->SetText(Utils::ToFormatString(value));
            co_await WaitForFixedUpdate();
        }
    }
    label->SetText(Utils::ToFormatString(newValue));
}

Routine GUIManager::ProgressAnim(float oldFill, float newFill, Ref<Image> bar) {
    // This is right for a run of one second, the value of `kProgressAnimSeconds`; another length
    // would need a division by it.
    const float step = (newFill - oldFill) * Time::kFixedDeltaTime;
    float value = oldFill;
    // The tolerance keeps rounding in the summed time from adding one step too many.
    for (float progress = 0; progress + Time::kTolerance < kProgressAnimSeconds;
         progress += Time::kFixedDeltaTime) {
        value += step;
        bar->fillAmount = value;
        co_await WaitForFixedUpdate();
    }
    // Removes the rounding error that the steps have gathered.
    bar->fillAmount = newFill;
}

}  // namespace fenwold
