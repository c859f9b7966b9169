#include "game/loading/loading_manager.h"

#include "ads/ad_manager.h"
#include "engine/core/game_time.h"
#include "engine/render/sprite.h"
#include "engine/ui/slider.h"
#include "game/game_manager.h"
#include "game/loading/ui_loading.h"
#include "studio/events/event_global_manager.h"
#include "studio/ui/gui_manager.h"
#include "studio/utils/yielders.h"

namespace fenwold {
namespace {

constexpr float kLeadInSeconds = 0.1f;
/// How long a scene is held back for the run's first app-open ad.
constexpr float kAdWaitSeconds = 6;
constexpr float kWaitIsOver = 999;
// In bar lengths a second: the slow one takes the whole ad wait to reach the point where a load is held.
constexpr float kWaitingBarSpeed = 0.15f;
constexpr float kFinishingBarSpeed = 2;
constexpr float kFinishSeconds = 0.5f;

RoutineHandle currentLoad;
const ResetAfterRun kReset(currentLoad);

bool FirstOpenAdMayCome() {
    return !AdManager::showedFirstOpenAd && GameManager::EnableAds();
}

// Panels outlive scenes, so what the old scene has open would stay over the new one.
void CloseScenePopups() {
    const GUIManager::PanelStack popups = GUIManager::Instance()->ShowingPopups();
    for (const Ref<UIPanel>& popup : popups) {
        // These two are the ads' own, and something waits for each to end.
        const UiPanelType id = popup->GetId();
        if (id == UiPanelType::PopupInterAdsNotif || id == UiPanelType::PopupConsent) continue;
        popup->Close();
        popup->Hide();
    }
}

}  // namespace

bool LoadingManager::IsLoading() {
    return currentLoad.IsRunning();
}

bool LoadingManager::LoadScene(SceneIndex type, Action action, bool overrideNullAction) {
    if (IsLoading()) return false;
    if (action || overrideNullAction) _sceneLoadedSpecialAction[type] = std::move(action);
    currentLoad = StartRoutine(LoadRoutine(type));
    OnLeaveScene.Dispatch();
    return true;
}

Routine LoadingManager::LoadRoutine(SceneIndex type) {
    co_await Yielders::Get(kLeadInSeconds);
    const Ref<UILoading> screen = GUIManager::Instance()->loadingUi;
    screen->progressBar->SetValue(0);
    EventGlobalManager::Instance()->OnStartLoadScene.Dispatch();
    CloseScenePopups();

    const std::shared_ptr<SceneLoad> load = Scene::LoadAsync(static_cast<int>(type));
    load->allowSceneActivation = false;
    float waited = 0;
    while (!load->isDone) {
        screen->Progress(load->progress, kWaitingBarSpeed);
        waited = FirstOpenAdMayCome() ? waited + Time::DeltaTime() : kWaitIsOver;
        if (load->progress >= SceneLoad::kReadyProgress && waited > kAdWaitSeconds)
            load->allowSceneActivation = true;
        co_await NextFrame();
    }

    Sprite::UnloadUnused();
    screen->Progress(1, kFinishingBarSpeed);
    co_await Yielders::Get(kFinishSeconds);

    CloseScenePopups();
    _currentScene = type;
    currentLoad = {};
    // A copy, because the action may start a load that replaces it.
    const Action afterLoad = _sceneLoadedSpecialAction[type];
    EventGlobalManager::Instance()->OnFinishLoadScene.Dispatch();
    afterLoad();
}

}  // namespace fenwold
