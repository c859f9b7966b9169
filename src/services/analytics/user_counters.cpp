/*
 * Keeps the player's id, days played, first version, highest level and type in the preferences,
 * each under its own key. The controllers hold no copy, so each read goes back to the preferences
 * and sees the latest write.
 */
#include "services/analytics/user_counters.h"

#include <algorithm>
#include <string_view>

#include "engine/core/device.h"
#include "engine/core/math.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"

namespace Zephrin::Analytics::Runtime {
namespace {

using fenwold::DateTime;
using fenwold::Preferences;

constexpr const char* kUserGuidKey = "user_guid";

/// Lower-cases the digits in place.
bool NormalizeGuid(std::string& text) {
    constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // Texts of another length fail before any character is touched. The comparison stops at the
    // first mismatch, so a rejected text may be left partly lower-cased.
    return std::ranges::equal(text, kShape, [](char& character, char shape) {
        if (character >= 'A' && character <= 'F') character += 'a' - 'A';
        if (shape == '-') return character == '-';
        return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f');
    });
}

}  // namespace

std::string UserId::UserIdController::UserId() {
    std::string guid = Preferences::GetString(kUserGuidKey);
    // An empty text fails the check as well, so a first run gets its GUID here. A valid one is
    // lower-cased only in the returned copy, not in the preferences.
    if (!NormalizeGuid(guid)) {
        guid = fenwold::Random::NewGuid();
        Preferences::SetString(kUserGuidKey, guid);
    }
    return guid;
}

int LoginDays::LoginDaysController::DaysPlaying() {
    return Preferences::GetInt(DAYS_PLAYING_KEY);
}

int LoginDays::LoginDaysController::GetDaysPLaying(DateTime currentDateUtc) const {
    const DateTime lastDate =
        DateTime::Parse(Preferences::GetString(LAST_PLAYED_KEY)).value_or(DateTime::MinValue());
    // Only a later calendar date counts, and a gap adds one: starts on the 10th, the 10th and the
    // 13th make two days. A clock set back adds nothing until it passes the stored date.
    if (currentDateUtc.Date() > lastDate.Date()) {
        Preferences::SetInt(DAYS_PLAYING_KEY, fenwold::SaturatingAdd(DaysPlaying(), 1));
        Preferences::SetString(LAST_PLAYED_KEY, currentDateUtc.ToDateString());
    }
    return DaysPlaying();
}

std::string InstallVersions::InstallVersionController::InstallVersion() {
    return Preferences::GetString(INSTALL_VERSION_KEY);
}

std::string InstallVersions::InstallVersionController::GetVersion() const {
    // `InstallVersion` alone stores nothing, so it stays empty until this method has run once.
    if (InstallVersion().empty()) Preferences::SetString(INSTALL_VERSION_KEY, fenwold::Device::AppVersion());
    return InstallVersion();
}

int LevelReaches::LevelReachController::LevelReach() {
    return Preferences::GetInt(LEVEL_REACH_KEY, 1);
}

bool LevelReaches::LevelReachController::UpdateLevel(int nextLevel) const {
    // The reach starts at 1, so on a new install level 1 returns false and level 2 is the first to
    // be stored.
    if (nextLevel <= LevelReach()) return false;
    Preferences::SetInt(LEVEL_REACH_KEY, nextLevel);
    return true;
}

std::string UserTypes::UserTypeController::UserType() {
    return Preferences::GetString(USER_TYPE_KEY, "default");
}

}  // namespace Zephrin::Analytics::Runtime
