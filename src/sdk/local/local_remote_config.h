/*
 * Holds the state of a configuration client that answers from fixed values, with one map for each
 * stage a value passes through.
 */
#pragma once

#include "sdk/local/local_settings.h"
#include "sdk/remote_config.h"

namespace fenwold::sdk {

/// It keeps no cache: every run starts from the defaults and every fetch asks anew.
class LocalRemoteConfig : public RemoteConfig, public Object {
public:
    // `served` is taken by value and moved, so the object owns its copy and later changes by the
    // caller do not reach it.
    LocalRemoteConfig(LocalSettings::RemoteFetch answer, LocalSettings::RemoteValues served)
        : _answer(answer), _served(std::move(served)) {}

    Task<> SetDefaults(const Parameters& defaults) override;
    Task<> Fetch(TimeSpan cacheAge) override;
    Task<> Activate() override;
    std::optional<ConfigValue> GetValue(const std::string& key) const override;
    FetchStatus LastFetchStatus() const override { return _lastFetchStatus; }
    DateTime FetchTime() const override { return _fetchTime; }

private:
    void FinishFetch(const Task<>& fetch);
    void FinishActivation(const Task<>& activation);

    LocalSettings::RemoteFetch _answer;
    LocalSettings::RemoteValues _served;
    // Empty until a fetch succeeds, so activating before that leaves only the defaults.
    LocalSettings::RemoteValues _fetched;
    LocalSettings::RemoteValues _activated;
    LocalSettings::RemoteValues _defaults;
    FetchStatus _lastFetchStatus = FetchStatus::Pending;
    // Changes only when a fetch succeeds.
    DateTime _fetchTime;
};

}  // namespace fenwold::sdk
