/*
 * Plays a remote configuration server from values given at construction. Values move from _served
 * to _fetched to _activated, one step per successful Fetch and Activate, and GetValue reads only
 * the last, with _defaults behind it. Both calls return a task at once and settle it from the
 * scheduler, where the configured answer decides the outcome.
 */
#include "sdk/local/local_remote_config.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "sdk/local/answer_later.h"
#include "sdk/local/event_recorder.h"

namespace fenwold::sdk {
namespace {

constexpr EventRecorder kRecorder("remote_config");

}  // namespace

Task<> LocalRemoteConfig::SetDefaults(const Parameters& defaults) {
    kRecorder.Record("set_defaults", "", defaults);
    for (const auto& [key, value] : defaults) {
        // Defaults become text like remote values: true is stored as "true" and 0.5 as "0.5". A
        // repeated key overwrites, other keys stay.
        _defaults[key] = std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
    }
    return AnswerLater();
}

Task<> LocalRemoteConfig::Fetch(TimeSpan cacheAge) {
    kRecorder.Record("fetch", "", {{"cache_age", cacheAge.TotalSeconds()}});
    _lastFetchStatus = FetchStatus::Pending;
    const Task<> fetch;
    Scheduler::Post({this, [this, fetch] { FinishFetch(fetch); }});
    return fetch;
}

void LocalRemoteConfig::FinishFetch(const Task<>& fetch) {
    // A failed or throttled fetch leaves _fetched alone, so a later Activate still uses the
    // previous values. ActivationFails counts as a success here.
    if (!Device::NetworkReachable() || _answer == LocalSettings::RemoteFetch::Fail) {
        _lastFetchStatus = FetchStatus::Failure;
        fetch.SetError("The configuration server cannot be reached");
    } else if (_answer == LocalSettings::RemoteFetch::Throttled) {
        _lastFetchStatus = FetchStatus::Throttled;
        fetch.SetError("Too many fetches");
    } else {
        _lastFetchStatus = FetchStatus::Success;
        _fetchTime = DateTime::UtcNow();
        _fetched = _served;
        fetch.SetResult();
    }
}

Task<> LocalRemoteConfig::Activate() {
    kRecorder.Record("activate");
    const Task<> activation;
    Scheduler::Post({this, [this, activation] { FinishActivation(activation); }});
    return activation;
}

void LocalRemoteConfig::FinishActivation(const Task<>& activation) {
    if (_answer == LocalSettings::RemoteFetch::ActivationFails) {
        activation.SetError("The fetched values cannot be activated");
        return;
    }
    // Replaces the whole map, so a key missing from the latest fetch falls back to its default.
    _activated = _fetched;
    activation.SetResult();
}

std::optional<ConfigValue> LocalRemoteConfig::GetValue(const std::string& key) const {
    // A key activated as null still counts as activated, so it gives nothing and hides the
    // default.
    const LocalSettings::RemoteValues& values = _activated.contains(key) ? _activated : _defaults;
    const auto found = values.find(key);
    if (found == values.end() || !found->second) return std::nullopt;
    return ConfigValue{*found->second};
}

}  // namespace fenwold::sdk
