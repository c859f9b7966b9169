#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/task.h"

namespace fenwold::sdk {

enum class PermissionStatus { Allowed, Denied };

struct Channel {
    enum class Importance { Default, High };
    enum class Visibility { Private, Public };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    Visibility lockScreenVisibility = Visibility::Private;
    std::string group;
    std::vector<int> vibrationPattern;
    bool canBypassDnd = false;
};

struct Notification {
    enum class Style { Plain, BigText };

    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Style style = Style::Plain;
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
};

/// Notifications that the device shows at a set time, whether or not the game is running.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Pending until the player has answered.
    virtual Task<PermissionStatus> RequestPermission() = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Answers an id, which stays good across runs.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
};

}  // namespace fenwold::sdk
