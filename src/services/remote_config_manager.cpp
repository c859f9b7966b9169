/*
 * Replaces built-in settings with values from the remote service, through a chain of tasks.
 * StartAsync registers the fields' current values as defaults; a fetch, an activation and
 * FetchComplete follow, each started from the one before. Only a successful activation reaches
 * ApplyValues, which reads each key back, converts it to its field's type and writes it. The pairs
 * of key and field are listed both in StartAsync and in ApplyValues, so a new setting needs a line
 * in each. Some of the fields belong to this manager, the others to the ad classes.
 */
#include "services/remote_config_manager.h"

#include <nlohmann/json.hpp>

#include "ads/ad_manager.h"
#include "ads/consent/admob_manager.h"
#include "ads/consent/app_open_ad_manager.h"
#include "sdk/remote_config.h"
#include "sdk/services.h"

namespace fenwold {
namespace {

using Param = RemoteConfigParam;

sdk::RemoteConfig& Remote() {
    return *sdk::GetServices().remoteConfig;
}

/// Lists and maps travel as JSON text.
template <class T>
constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
void AddDefaultValue(const char* key, const T& value, sdk::Parameters& defaults) {
    // A key listed twice stops StartAsync here, before any default has been handed to the service.
    if (std::ranges::count(defaults, key, &sdk::Parameter::name) > 0) {
        throw std::invalid_argument(fmt::format("The remote key {} already has a default", key));
    }
    if constexpr (kIsPlain<T>) {
        defaults.push_back({key, value});
    } else {
        defaults.push_back({key, nlohmann::json(value).dump()});
    }
}

template <class T>
std::optional<T> Convert(const sdk::ConfigValue& value) {
    // bool has to be tested before the integral branch, because std::is_integral_v<bool> is true
    // and a flag would otherwise be read through LongValue.
    if constexpr (std::is_same_v<T, bool>) {
        return value.BooleanValue();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value.DoubleValue());
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(value.LongValue());
    } else if constexpr (kIsPlain<T>) {
        return value.text;
    } else {
        // Parsing an empty string would throw, so empty text becomes a JSON null instead. That and
        // a literal null give no value, which ApplyValue logs as a warning; malformed text throws
        // and is logged as an error.
        const auto json = value.text.empty() ? nlohmann::json() : nlohmann::json::parse(value.text);
        return json.is_null() ? std::nullopt : std::optional(json.get<T>());
    }
}

/// A value that cannot be used is reported, and leaves its target as it was.
template <class T>
void ApplyValue(T& target, const char* key) {
    // The try block covers a single key, so a failure here does not keep ApplyValues from going on
    // to the next.
    try {
        const std::optional<sdk::ConfigValue> value = Remote().GetValue(key);
        const std::optional<T> converted = value ? Convert<T>(*value) : std::nullopt;
        if (!converted) {
            Log::Warning("[RemoteConfig] {} has null or unsupported value", key);
            return;
        }
        target = *converted;
        std::string shown = value->text;
        // Plain values are logged as converted, so the line shows what the field now holds; lists
        // and maps are logged as the JSON text received.
        if constexpr (kIsPlain<T>) shown = fmt::format("{}", target);
        Log::Info("[RemoteConfig] {} = {}", key, shown);
    } catch (const std::exception& error) {
        Log::Error("[RemoteConfig] Error applying value for key {}: {}", key, error.what());
    }
}

void ReportLoaded(const Task<>& /*activation*/) {
    Log::Info("[RemoteConfig] Remote data loaded and ready (last fetch time {}).",
              Remote().FetchTime().ToIsoString());
}

}  // namespace

void RemoteConfigManager::StartAsync() {
    const AdManager& ads = *AdManager::Instance();
    sdk::Parameters defaults;
    AddDefaultValue(Param::MinValueRevenue, minValueRevenue, defaults);
    AddDefaultValue(Param::ConfigMaxDaySendRevenue, configMaxDaySendRevenue, defaults);
    AddDefaultValue(Param::AdsEnabled, shouldShowAds, defaults);
    AddDefaultValue(Param::GDPR, AdmobManager::enableGdpr, defaults);
    AddDefaultValue(Param::AppOpenAds, AdManager::shouldShowOpenAds, defaults);
    AddDefaultValue(Param::AppResumeAds, AdManager::shouldShowResumeAds, defaults);
    AddDefaultValue(Param::TryGetAOATime, AppOpenAdManager::tryGetAoaTime, defaults);
    AddDefaultValue(Param::InterAdsCooldown, ads.interCooldown, defaults);
    AddDefaultValue(Param::DisableAdPlacements, ads.disableAdPlacements, defaults);
    AddDefaultValue(Param::InterAdsCooldownOverride, ads.interCooldownOverrideMap, defaults);
    Remote().SetDefaults(defaults).ContinueWith({this, &RemoteConfigManager::FetchDataAsync});
}

void RemoteConfigManager::FetchDataAsync(const Task<>& /*defaultsSet*/) {
    Remote().Fetch(/*cacheAge=*/{}).ContinueWith({this, &RemoteConfigManager::ActivateDataAsync});
}

void RemoteConfigManager::ActivateDataAsync(const Task<>& /*fetch*/) {
    // A fetch that did not succeed ends the chain here with isReady still false, so that flag
    // cannot tell a failed fetch from one still running.
    if (Remote().LastFetchStatus() != sdk::FetchStatus::Success) return;
    Remote().Activate().ContinueWith({this, &RemoteConfigManager::FetchComplete});
}

void RemoteConfigManager::FetchComplete(const Task<>& activation) {
    if (activation.IsCanceled()) {
        Log::Info("[RemoteConfig] Fetch canceled.");
    } else if (activation.IsFaulted()) {
        Log::Info("[RemoteConfig] Fetch encountered an error.");
    } else {
        Log::Info("[RemoteConfig] Fetch completed successfully!");
        // Values first, flag second: code that sees isReady set can rely on ApplyValues having
        // run, though a key that failed has left its field unchanged.
        ApplyValues();
        isReady = true;
    }
    Remote().Activate().ContinueWith({this, ReportLoaded});
}

void RemoteConfigManager::ApplyValues() {
    AdManager& ads = *AdManager::Instance();
    ApplyValue(AdManager::shouldShowOpenAds, Param::AppOpenAds);
    ApplyValue(AdManager::shouldShowResumeAds, Param::AppResumeAds);
    ApplyValue(configMaxDaySendRevenue, Param::ConfigMaxDaySendRevenue);
    ApplyValue(minValueRevenue, Param::MinValueRevenue);
    ApplyValue(shouldShowAds, Param::AdsEnabled);
    ApplyValue(AppOpenAdManager::tryGetAoaTime, Param::TryGetAOATime);
    ApplyValue(AdmobManager::enableGdpr, Param::GDPR);
    ApplyValue(ads.interCooldown, Param::InterAdsCooldown);
    ApplyValue(ads.disableAdPlacements, Param::DisableAdPlacements);
    ApplyValue(ads.interCooldownOverrideMap, Param::InterAdsCooldownOverride);
}

}  // namespace fenwold
