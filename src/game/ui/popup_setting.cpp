/*
 * Edits the settings in the game data directly: each switch writes its value, then ApplySettings
 * saves and tells the listeners. The way home logs the abandoned game, tries an ad, asks for the
 * home scene and closes the popup.
 */
#include "game/ui/popup_setting.h"

#include "ads/ad_manager.h"
#include "ads/ad_placement.h"
#include "engine/core/device.h"
#include "features/challenge/challenge_controller.h"
#include "game/audio/audio_assistant.h"
#include "game/box/gameplay_controller.h"
#include "game/game_manager.h"
#include "game/loading/loading_manager.h"
#include "services/analytic_manager.h"
#include "studio/events/event_global_manager.h"
#include "studio/widgets/toggle_button.h"

namespace fenwold {
namespace {

constexpr const char* kQuitReason = "Quit";

}  // namespace

void PopupSetting::Show(bool showHomeButton) {
    PopupSetting& panel = Open();
    // Init reads this, so it is set before the panel appears.
    panel._showHomeButton = showHomeButton;
    panel.OnAppear();
}

void PopupSetting::Init() {
    const SettingData& setting = Gm()->Data().setting;
    // Any volume above zero reads as on, though the switch itself writes only 0 or 1.
    soundToggleButton->Init(setting.soundVolume > 0, {this, &PopupSetting::UpdateSound});
    musicToggleButton->Init(setting.musicVolume > 0, {this, &PopupSetting::UpdateMusic});
    vibrateToggleButton->Init(setting.haptic, {this, &PopupSetting::UpdateVibrate});
    home->SetActive(_showHomeButton);
}

void PopupSetting::UpdateSound(bool isOn) {
    Gm()->Data().setting.soundVolume = isOn ? 1 : 0;
    ApplySettings();
    // Comes last, so that the click follows the announcement of the new volume.
    AudioAssistant::Shot(TypeSound::Button);
}

void PopupSetting::UpdateMusic(bool isOn) {
    Gm()->Data().setting.musicVolume = isOn ? 1 : 0;
    ApplySettings();
    AudioAssistant::Shot(TypeSound::Button);
}

void PopupSetting::UpdateVibrate(bool isOn) {
    Gm()->Data().setting.haptic = isOn;
    ApplySettings();
    Device::PlayHaptic(HapticPreset::RigidImpact);
    AudioAssistant::Shot(TypeSound::Button);
}

void PopupSetting::ApplySettings() {
    Gm()->SaveData();
    Evm()->OnUpdateSetting.Dispatch();
}

void PopupSetting::GoHome() {
    // A second tap would log the quit and try the ad again.
    if (LoadingManager::IsLoading()) return;
    // Before the load, while the controller that holds the play time is still in its scene.
    LogQuit();
    AdManager::Instance()->TryShowInterstitialAd(AdPlacement::kBackToHome, true);
    Gm()->LoadHome();
    Close();
}

void PopupSetting::LogQuit() {
    const UserData& user = Gm()->Data().user;
    const SceneIndex scene = LoadingManager::Instance()->CurrentScene();
    // Each kind of game has its own level and its own clock; in any other scene nothing is logged.
    if (scene == SceneIndex::Challenge) {
        AnalyticManager::LogLevelLose(user.challengeLevel, GameMode::Challenge,
                                      ChallengeController::Instance()->PlayTime(), kQuitReason);
    } else if (scene == SceneIndex::Gameplay) {
        AnalyticManager::LogLevelLose(user.Level(), GameMode::Normal,
                                      GameplayController::Instance()->PlayTime(), kQuitReason);
    }
}

}  // namespace fenwold
