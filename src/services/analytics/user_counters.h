#pragma once

#include <string>

#include "engine/core/date_time.h"

// What the library remembers of the player between runs. It all lives in the preferences.
namespace Zephrin::Analytics::Runtime {

namespace UserId {

class UserIdController {
public:
    /// The install's GUID, made by the first read that finds no valid one.
    static std::string UserId();
};

}  // namespace UserId

namespace LoginDays {

class LoginDaysController {
public:
    static constexpr const char* DAYS_PLAYING_KEY = "days_playing";
    static constexpr const char* LAST_PLAYED_KEY = "last_played_date";

    /// UTC dates with at least one start; they need not be consecutive.
    static int DaysPlaying();
    /// Counts `currentDateUtc` first, if it is a later date than the last counted.
    int GetDaysPLaying(fenwold::DateTime currentDateUtc) const;
};

}  // namespace LoginDays

namespace InstallVersions {

class InstallVersionController {
public:
    static constexpr const char* INSTALL_VERSION_KEY = "install_version";

    static std::string InstallVersion();
    /// The version of the first run that asked, whatever runs now.
    std::string GetVersion() const;
};

}  // namespace InstallVersions

namespace LevelReaches {

class LevelReachController {
public:
    static constexpr const char* LEVEL_REACH_KEY = "level_reach";

    static int LevelReach();
    int GetLevelReach() const { return LevelReach(); }
    /// True if the level is higher than any before it, and so was stored.
    bool UpdateLevel(int nextLevel) const;
};

}  // namespace LevelReaches

namespace UserTypes {

class UserTypeController {
public:
    static constexpr const char* USER_TYPE_KEY = "user_type";

    static std::string UserType();
    std::string GetUserType() const { return UserType(); }
};

}  // namespace UserTypes

}  // namespace Zephrin::Analytics::Runtime
