/*
 * Turns the optional services.json into a LocalSettings. Parse starts from the defaults and lets
 * each helper move one member out of the parsed object into its field, so whatever remains at the
 * end is unknown and only causes a warning. The helpers throw on a bad value, and Load catches
 * that and returns the defaults.
 */
#include "sdk/local/local_settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace fenwold::sdk {
namespace {

using Json = nlohmann::json;
using Choices = std::vector<std::string>;

/// Takes `member` out of `file`. `choices` are in the order of the enumeration.
template <class Enum>
void TakeChoice(Json& file, const char* member, Enum& target, const Choices& choices) {
    if (!file.contains(member)) return;
    // A value that is not a string equals no choice, so it is refused like a misspelt one.
    const auto choice = std::find(choices.begin(), choices.end(), file[member]);
    if (choice == choices.end()) {
        throw std::runtime_error(fmt::format(R"("{}" is {}, but must be one of "{}")", member,
                                             file[member].dump(), fmt::join(choices, R"(", ")")));
    }
    // The position is the enumerator: "throttled" is at index 2 of the remoteFetch list and
    // becomes RemoteFetch::Throttled. Reordering either side changes the meaning without an error.
    target = static_cast<Enum>(choice - choices.begin());
    file.erase(member);
}

void TakeRemoteValues(Json& file, const char* member, LocalSettings::RemoteValues& target) {
    if (!file.contains(member)) return;
    if (!file[member].is_object()) throw std::runtime_error(fmt::format(R"("{}" must be an object)", member));
    for (const auto& [key, value] : file[member].items()) {
        // Creating the entry before looking at the value keeps a null key present but empty.
        // Strings lose their quotes and other kinds keep their JSON spelling, so the number 5 and
        // the string "5" give the same text.
        std::optional<std::string>& text = target[key];
        if (!value.is_null()) text = value.is_string() ? value.get<std::string>() : value.dump();
    }
    file.erase(member);
}

LocalSettings Parse(const std::string& text) {
    Json file = Json::parse(text);
    if (!file.is_object()) throw std::runtime_error("it must hold an object");

    const Choices adChoices = {"fill", "no_fill", "display_fails"};
    LocalSettings settings;
    TakeChoice(file, "backend", settings.backend, {"available", "unavailable"});
    TakeRemoteValues(file, "remoteConfig", settings.remoteConfig);
    TakeChoice(file, "remoteFetch", settings.remoteFetch, {"ok", "fail", "throttled", "activation_fails"});
    TakeChoice(file, "interstitial", settings.interstitial, adChoices);
    TakeChoice(file, "rewarded", settings.rewarded, adChoices);
    TakeChoice(file, "appOpen", settings.appOpen, adChoices);
    TakeChoice(file, "banner", settings.banner, adChoices);
    TakeChoice(file, "review", settings.review, {"ok", "request_fails", "launch_fails"});
    TakeChoice(file, "notifications", settings.notifications, {"allow", "deny"});
    TakeChoice(file, "consent", settings.consent, {"granted", "refused", "error"});
    for (const auto& leftOver : file.items()) {
        Log::Warning(R"(services.json: "{}" is not a known member and is ignored)", leftOver.key());
    }
    return settings;
}

}  // namespace

LocalSettings LocalSettings::Load() {
    const std::string path = Device::DataPath("services.json");
    try {
        // One bad member discards the whole file, including members already read, because the
        // settings inside Parse are lost with the exception. A missing file gives the defaults
        // without a message.
        if (Files::Exists(path)) return Parse(Files::Read(path));
    } catch (const std::exception& error) {
        Log::Error("services.json: {}. The defaults apply.", error.what());
    }
    return {};
}

}  // namespace fenwold::sdk
