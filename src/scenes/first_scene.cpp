/*
 * Creates the manager objects under the given root and fills in the fields through which they
 * reach their parts. The configuration is split: ConfigManager gets the sound and game parts along
 * with the panel catalogue, and GameManager gets the settings. The interface is one canvas with a
 * stack of layers inside it, and its loading screen is switched on while the scene is being built.
 */
#include "scenes/first_scene.h"

#include "ads/ad_manager.h"
#include "ads/consent/admob_manager.h"
#include "ads/consent/app_open_ad_manager.h"
#include "ads/max/max_mediation_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "game/audio/audio_assistant.h"
#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "game/loading/loading_manager.h"
#include "game/loading/ui_loading.h"
#include "scenes/kit/panels.h"
#include "scenes/panel_catalogue.h"
#include "scenes/panels/loading_screen.h"
#include "scenes/rewards/key_bar.h"
#include "studio/events/event_global_manager.h"
#include "studio/ui/gui_manager.h"

namespace fenwold {
namespace {

// A scene's own canvas must sort below this, or it is drawn over the panels and popups.
constexpr int kOverSceneCanvases = 10;

void BuildConfigManager(Transform& root, const Configuration& configuration) {
    auto& config = root.CreateChild("ConfigManager").Add<ConfigManager>();
    config.audioCfg = configuration.sound;
    config.gameCfg = configuration.game;
    config.uiConfig.panelInstances = PanelCatalogue();
}

void BuildInterface(Transform& root) {
    RectTransform& rect = root.CreateRect("Interface");
    auto& gui = rect.Add<GUIManager>();
    gui.rootRect = rect;
    gui.root = rect.Add<Canvas>();
    gui.root->sortingOrder = kOverSceneCanvases;
    gui.rootCanvasGroup = rect.Add<CanvasGroup>();
    gui.rootCanvasScaler = rect.Add<CanvasScaler>();
    gui.rootCanvasScaler->referenceResolution = kit::kReferenceSize;
    // Expand never makes the canvas smaller than the reference size in either direction. A layout
    // made for that size therefore fits, and other screen shapes only gain room at the edges.
    gui.rootCanvasScaler->screenMatchMode = ScreenMatchMode::Expand;

    // Layers stack in the order they are created, so the calls below set what covers what. The key
    // bar comes between notifications and loading: it shows over an open popup, yet the loading
    // screen hides it.
    const auto layer = [&](const char* name) -> Canvas& {
        return rect.CreateRect(name).Stretch().Add<Canvas>();
    };
    gui.layerScreen = layer("Screens");
    gui.layerPopup = layer("Popups");
    gui.layerNotify = layer("Notifications");
    BuildKeyBar(kit::Area(layer("KeyBar").GetRectTransform()));
    gui.layerLoading = layer("Loading");

    // Up from the very first frame: this scene has nothing else to show.
    gui.loadingUi = BuildLoadingScreen(gui.layerLoading->GetTransform());
    gui.loadingUi->root->SetActive(true);
}

void BuildAudio(Transform& root) {
    Transform& object = root.CreateChild("Audio");
    object.KeepAcrossLoads();
    // Music and effects get a source each, so that playing an effect leaves the looping music
    // alone.
    auto& music = object.Add<AudioSource>();
    music.loop = true;
    auto& effects = object.Add<AudioSource>();
    auto& assistant = object.Add<AudioAssistant>();
    assistant.music = music;
    assistant.sfx = effects;
}

void BuildAds(Transform& root) {
    Transform& object = root.CreateChild("Ads");
    // The three ad components sit beside AdManager on one object. AdManager refers to the
    // mediation and AdMob components, while the app open ads are reached through AdmobManager.
    auto& ads = object.Add<AdManager>();
    ads.maxMediation = object.Add<MaxMediationController>();
    ads.admobManager = object.Add<AdmobManager>();
    ads.admobManager->aoaManager = object.Add<AppOpenAdManager>();
}

}  // namespace

// They wake in this order, and each uses those before it.
void BuildFirstScene(Transform& root, const Configuration& configuration) {
    root.CreateChild("EventGlobalManager").Add<EventGlobalManager>();
    BuildConfigManager(root, configuration);
    BuildInterface(root);
    BuildAudio(root);
    root.CreateChild("LoadingManager").Add<LoadingManager>();
    BuildAds(root);
    root.CreateChild("GameManager").Add<GameManager>().gameSetting = configuration.setting;
}

}  // namespace fenwold
