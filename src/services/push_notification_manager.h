#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "studio/singleton.h"

namespace fenwold {

enum class PushNotificationType { None, RemindComeback, Total };

/// Local notifications, one of each type at a time. Their ids are kept in the save document, so that a later
/// run can cancel them.
class PushNotificationManager : public MVSingleton<PushNotificationManager> {
public:
    static constexpr const char* NotificationChannel = "GameNotification";
    static constexpr int kNoRepeat = -1;

    /// Asks the player for permission and, if it is given, arms the come-back reminder.
    void StartRequest();

    /// `timer` seconds from now, and then every `interval` seconds if that is positive. Nothing until the
    /// permission question has been answered.
    void ScheduleNotification(PushNotificationType type, const std::string& title, const std::string& content,
                              int timer, int interval = kNoRepeat);
    void ScheduleNotification(PushNotificationType type, const std::string& title, const std::string& content,
                              DateTime fireTime, int interval = kNoRepeat);
    /// Does not save.
    void CancelNotification(PushNotificationType type);

private:
    void RequestAuthorization();
    Routine PermissionRoutine();
};

}  // namespace fenwold
