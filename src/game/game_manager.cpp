/*
 * Brings the game up in a fixed order, then keeps its coins and its saves while it runs. Awake
 * loads the document before the steps that read it, because Data() throws while there is none.
 * Start then initialises the services, applies the settings through an event and opens the first
 * scene. Pausing, losing focus and quitting all pass through Logout, which stamps the time and
 * saves. Coin changes are announced on the event hub.
 */
#include "game/game_manager.h"

#include "ads/ad_manager.h"
#include "engine/core/device.h"
#include "engine/core/game_time.h"
#include "engine/core/screen.h"
#include "game/audio/audio_assistant.h"
#include "game/config/config_manager.h"
#include "game/data/currency.h"
#include "game/data/database.h"
#include "services/analytic_manager.h"
#include "services/game_services.h"
#include "services/push_notification_manager.h"
#include "services/remote_config_manager.h"
#include "studio/events/event_global_manager.h"
#include "studio/ui/gui_manager.h"

namespace fenwold {
namespace {

constexpr int kReminderMarginSeconds = 1800;

}  // namespace

bool GameManager::EnableAds() {
    const Ref<RemoteConfigManager> remoteConfig = RemoteConfigManager::Instance();
    // Ads stay on while there is no remote configuration to say otherwise.
    return !remoteConfig || remoteConfig->shouldShowAds;
}

bool GameManager::NetworkAvailable() {
    return Device::NetworkReachable();
}

GameData& GameManager::Data() const {
    return Database::data.value();
}

std::string GameManager::GameVersion() const {
    return Device::AppVersion();
}

void GameManager::Awake() {
    Singleton::Awake();
    LoadGameData();
    SetupPushNotification();
    GUIManager::Instance()->Init();
    gameInited = true;
    // OnEnable and Start use `_hub` without a check and rely on this having run.
    _hub = EventGlobalManager::Instance();
    _hub->OnGameInited.Dispatch();
    lastClaimOnlineGiftTime = static_cast<float>(Time::GameTime());
    Device::SetTargetFrameRate(kFrameRate);
}

void GameManager::OnEnable() {
    _hub->OnUpdateSetting.AddListener({this, &GameManager::UpdateSetting});
}

void GameManager::Start() {
    GameServices::Instance()->Init();
    // Also reaches this object's own UpdateSetting, subscribed in OnEnable, which is how the saved
    // resolution and haptics take effect.
    _hub->OnUpdateSetting.Dispatch();
    AudioAssistant::Instance()->PlayMusic(SoundConfig::kMainTrack, AudioAssistant::kMusicFadeSeconds, 0);
    AdManager::Instance()->Init();
    LoadFirstScene();
}

void GameManager::OnDestroy() {
    if (_hub) _hub->OnUpdateSetting.RemoveListener({this, &GameManager::UpdateSetting});
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) Logout();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) Logout();
}

void GameManager::OnApplicationQuit() {
    Logout();
    Singleton::OnApplicationQuit();
}

void GameManager::LoadGameData() {
    Database::data = Database::LoadData();
    if (!Database::data) {
        // Reached on a first run and also when a stored save could not be read.
        Database::data.emplace();
        Database::SaveData();
    }
    // Run on loaded documents too, so one that lacks a booster entry is filled in before play.
    Data().user.VerifyData();
}

void GameManager::Logout() {
    Data().user.lastTimeLogOut = DateTime::Now();
    SaveData();
}

void GameManager::SaveData() {
    OnSaving.Dispatch();
    Database::SaveData();
}

void GameManager::AddMoney(int value, const std::string& position) {
    int& money = Data().user.money;
    money = SaturatingAdd(money, value);
    _hub->OnMoneyChange.Dispatch(true);
    AnalyticManager::LogEarnCurrency(Currency::Money, value, position);
}

bool GameManager::SpendMoney(int value, const std::string& position) {
    int& money = Data().user.money;
    if (money < value) {
        // Listeners are told even though nothing was spent, with false to mark the refusal.
        _hub->OnMoneyChange.Dispatch(false);
        return false;
    }
    // Subtracted in 64 bits, so that a negative `value` cannot overflow an int before Saturate
    // sees the result.
    money = Saturate(std::int64_t{money} - value);
    _hub->OnMoneyChange.Dispatch(true);
    AnalyticManager::LogSpendCurrency(Currency::Money, value, position);
    return true;
}

void GameManager::UpdateSetting() {
    const SettingData& setting = Data().setting;
    // Of the native size, so that applying the setting again does not halve again.
    const int divisor = setting.highPerformance == 1 ? 1 : 2;
    Screen::SetResolution(Screen::NativeWidth() / divisor, Screen::NativeHeight() / divisor);
    Device::SetHapticsEnabled(setting.haptic);
}

void GameManager::SetupPushNotification() {
    const std::int64_t minutes = ConfigManager::Instance()->gameCfg.maxOfflineRemindMinute;
    // A limit of 120 minutes gives 120 * 60 + 1800 = 9000 seconds. The sum is made in 64 bits, so
    // a large limit does not overflow an int.
    _secondToRemindComeback = Saturate(minutes * 60 + kReminderMarginSeconds);
    if (Data().setting.requestedPn) {
        SetupRemindOfflinePushNotification();
    } else {
        PushNotificationManager::Instance()->StartRequest();
    }
}

void GameManager::SetupRemindOfflinePushNotification() {
    const Ref<PushNotificationManager> notifications = PushNotificationManager::Instance();
    // Cancelled first, so that arming it again replaces the pending reminder and the delay counts
    // from now.
    notifications->CancelNotification(PushNotificationType::RemindComeback);
    notifications->ScheduleNotification(PushNotificationType::RemindComeback, "Where are you?",
                                        "You have received a surprise gift. Claim it now!",
                                        _secondToRemindComeback);
    SaveData();
}

}  // namespace fenwold
