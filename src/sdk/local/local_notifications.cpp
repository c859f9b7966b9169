/*
 * Keeps a list of scheduled notifications in memory and mirrors it to a JSON file. The constructor
 * loads the file, sending adds an entry and saves, and cancelling saves when something was
 * removed. The last id is stored beside the list, so numbering goes on from run to run. An
 * exception while loading or saving becomes a warning.
 */
#include "sdk/local/local_notifications.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "sdk/local/answer_later.h"
#include "sdk/local/event_recorder.h"

namespace fenwold::sdk {

// The field names double as the JSON keys. Reading an entry that lacks one of them throws, which
// Load turns into a warning, so renaming a field makes saved schedules unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotifications::Scheduled, id, channel, title, text, fireTime,
                                   repeatSeconds)

namespace {

constexpr EventRecorder kRecorder("notifications");

std::string SchedulePath() {
    return Device::DataPath("notifications.json");
}

// A repeating entry is never over. One with repeatSeconds 0 is over from its fire time on, that
// moment included.
bool IsOver(const LocalNotifications::Scheduled& entry) {
    return entry.repeatSeconds == 0 && DateTime::Parse(entry.fireTime) <= DateTime::Now();
}

}  // namespace

LocalNotifications::LocalNotifications(LocalSettings::Permission answer)
    : _isAllowed(answer == LocalSettings::Permission::Allow) {
    Load();
}

Task<PermissionStatus> LocalNotifications::RequestPermission() {
    kRecorder.Record("request_permission");
    return AnswerLater(_isAllowed ? PermissionStatus::Allowed : PermissionStatus::Denied);
}

void LocalNotifications::RegisterChannel(const Channel& channel) {
    const bool isPublic = channel.lockScreenVisibility == Channel::Visibility::Public;
    kRecorder.Record("register_channel", channel.id,
                     {{"name", channel.name},
                      {"description", channel.description},
                      {"importance", channel.importance == Channel::Importance::High ? "High" : "Default"},
                      {"badge", channel.canShowBadge},
                      {"lights", channel.enableLights},
                      {"vibration", channel.enableVibration},
                      {"lock_screen", isPublic ? "Public" : "Private"},
                      {"bypass_dnd", channel.canBypassDnd}});
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    // Ids run from 1 to the largest int and then start again: 0 gives 1, and the largest int gives
    // 0 + 1 = 1. Taking the remainder first keeps the addition from overflowing.
    _lastId = _lastId % std::numeric_limits<int>::max() + 1;
    const Scheduled entry = {
        .id = _lastId,
        .channel = channelId,
        .title = notification.title,
        .text = notification.text,
        .fireTime = notification.fireTime.ToIsoString(),
        .repeatSeconds = notification.repeatInterval.value_or(TimeSpan{}).TotalSeconds()};
    kRecorder.Record(_isAllowed ? "schedule" : "drop", entry.title,
                     {{"id", entry.id},
                      {"channel", entry.channel},
                      {"text", entry.text},
                      {"small_icon", notification.smallIcon},
                      {"large_icon", notification.largeIcon},
                      {"style", notification.style == Notification::Style::BigText ? "BigText" : "Plain"},
                      {"fire_time", entry.fireTime},
                      {"repeat_seconds", entry.repeatSeconds}});
    if (_isAllowed) _schedule.push_back(entry);
    // Saved even when the entry was dropped, since its id has been used up and the next run must
    // not give it out again.
    Save();
    return entry.id;
}

void LocalNotifications::Cancel(int id) {
    kRecorder.Record("cancel", "", {{"id", id}});
    // An unknown id removes nothing and leaves the file untouched.
    if (std::erase_if(_schedule, [id](const Scheduled& entry) { return entry.id == id; }) > 0) Save();
}

void LocalNotifications::Load() {
    try {
        if (!Files::Exists(SchedulePath())) return;
        const auto file = nlohmann::json::parse(Files::Read(SchedulePath()));
        // Read before the list, so the numbering survives even when the entries cannot be read.
        _lastId = file.at("lastId");
        _schedule = file.at("scheduled").get<std::vector<Scheduled>>();
        // One-time entries already due are dropped only here, so one that comes due during a run
        // stays listed until the next load.
        std::erase_if(_schedule, IsOver);
    } catch (const std::exception& error) {
        Log::Warning("The notification schedule starts empty: {}", error.what());
    }
}

void LocalNotifications::Save() const {
    try {
        const nlohmann::json file = {{"lastId", _lastId}, {"scheduled", _schedule}};
        Files::Replace(SchedulePath(), file.dump(2));
    } catch (const std::exception& error) {
        Log::Warning("The notification schedule was not saved: {}", error.what());
    }
}

}  // namespace fenwold::sdk
