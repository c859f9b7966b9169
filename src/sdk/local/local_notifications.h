#pragma once

#include "sdk/local/local_settings.h"
#include "sdk/notifications.h"

namespace fenwold::sdk {

/// Keeps its schedule in notifications.json, so that a later run can cancel what an earlier one sent. It
/// shows nothing, and drops what is sent without permission.
class LocalNotifications : public Notifications {
public:
    explicit LocalNotifications(LocalSettings::Permission answer);

    Task<PermissionStatus> RequestPermission() override;
    void RegisterChannel(const Channel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;

    struct Scheduled {
        int id = 0;
        std::string channel;
        std::string title;
        std::string text;
        std::string fireTime;
        double repeatSeconds = 0;
    };

private:
    void Load();
    void Save() const;

    bool _isAllowed;
    int _lastId = 0;
    std::vector<Scheduled> _schedule;
};

}  // namespace fenwold::sdk
