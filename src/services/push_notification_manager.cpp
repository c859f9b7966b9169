/*
 * Asks for permission to notify, then schedules and cancels local notifications. `StartRequest`
 * records that the player was asked and starts the permission routine, which turns the setting on,
 * registers the channel and sets up the comeback reminder. The id of each scheduled notification
 * is kept in the saved settings under its type's name, which is how `CancelNotification` finds it
 * later.
 */
#include "services/push_notification_manager.h"

#include "game/data/database.h"
#include "game/game_manager.h"
#include "sdk/notifications.h"
#include "sdk/services.h"

namespace fenwold {
namespace {

// Resources of the app's package, which the device finds by name.
constexpr const char* kSmallIcon = "icon_0";
constexpr const char* kLargeIcon = "icon_1";

sdk::Notifications& Service() {
    return *sdk::GetServices().notifications;
}

SettingData& Setting() {
    return Database::data.value().setting;
}

/// The names are part of the save format.
const char* NameOf(PushNotificationType type) {
    if (type == PushNotificationType::RemindComeback) return "RemindComeback";
    // Any other type shares the key "None", so a new type needs a name of its own here or its ids
    // would overwrite those of others.
    return type == PushNotificationType::Total ? "Total" : "None";
}

void RegisterGameChannel() {
    // Android does not let an app raise the importance of a channel that already exists, nor
    // change its lights or vibration, so such a change needs a new id to reach existing installs.
    Service().RegisterChannel({.id = PushNotificationManager::NotificationChannel,
                               .name = "Morvane Channel",
                               .description = "Generic notifications",
                               .importance = sdk::Channel::Importance::High,
                               .canShowBadge = true,
                               .enableLights = true,
                               .enableVibration = true,
                               .lockScreenVisibility = sdk::Channel::Visibility::Public});
}

}  // namespace

void PushNotificationManager::StartRequest() {
    // Saved before the dialog opens, so the fact that the player was asked survives if the app is
    // closed meanwhile.
    Setting().requestedPn = true;
    Gm()->SaveData();
    RequestAuthorization();
}

void PushNotificationManager::RequestAuthorization() {
    StartRoutine(PermissionRoutine());
}

Routine PushNotificationManager::PermissionRoutine() {
    const Task<sdk::PermissionStatus> request = Service().RequestPermission();
    co_await request;
    // Whatever the answer: the player may allow notifications later, in the device's own settings.
    Setting().enablePn = true;
    Gm()->SaveData();
    if (request.Result() != sdk::PermissionStatus::Allowed) co_return;
    // The channel comes before the reminder because a notification on Android 8 or later needs an
    // existing one.
    RegisterGameChannel();
    Gm()->SetupRemindOfflinePushNotification();
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type, const std::string& title,
                                                   const std::string& content, int timer, int interval) {
    ScheduleNotification(type, title, content, DateTime::Now().AddSeconds(timer), interval);
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type, const std::string& title,
                                                   const std::string& content, DateTime fireTime,
                                                   int interval) {
    // With the setting off nothing is sent, and an id stored earlier stays as it was.
    if (!Setting().enablePn) return;
    Log::Info("PSN >Set Notification: {} - At {}", title, fireTime.ToIsoString());
    sdk::Notification notification = {.title = title,
                                      .text = content,
                                      .smallIcon = kSmallIcon,
                                      .largeIcon = kLargeIcon,
                                      .style = sdk::Notification::Style::BigText,
                                      .fireTime = fireTime};
    // Anything below 1 gives a single notification; 86400 repeats it daily.
    if (interval >= 1) notification.repeatInterval = TimeSpan::FromSeconds(interval);
    // Only the latest id of a type is kept, so to replace a pending notification, cancel it before
    // scheduling the new one.
    Setting().androidPnIndexes[NameOf(type)] = Service().Send(notification, NotificationChannel);
    Gm()->SaveData();
}

void PushNotificationManager::CancelNotification(PushNotificationType type) {
    auto& ids = Setting().androidPnIndexes;
    const auto kept = ids.find(NameOf(type));
    if (kept == ids.end()) return;
    Service().Cancel(kept->second);
    // Comes last, since `kept` supplies the id to cancel and is invalid once erased.
    ids.erase(kept);
}

}  // namespace fenwold
