/*
 * Records attribution calls in the event file and plays the server's part in reporting a
 * conversion. InitSdk stores the listener, and StartSdk posts the answer to it, so the two must be
 * called in that order. ParseCallback can then turn the JSON text of a successful answer into a
 * flat map.
 */
#include "sdk/local/local_attribution.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/device.h"
#include "engine/core/scheduler.h"
#include "sdk/local/event_recorder.h"

namespace fenwold::sdk {
namespace {

constexpr EventRecorder kRecorder("attribution");

void ReportConversion(ConversionListener& listener) {
    // Checked when the posted action runs, so the answer follows the network's state then and not
    // at the call to StartSdk.
    if (Device::NetworkReachable()) {
        listener.onConversionDataSuccess(R"({"status":"Organic"})");
    } else {
        listener.onConversionDataFail("The attribution server cannot be reached");
    }
}

}  // namespace

void LocalAttribution::SetIsDebug(bool isDebug) {
    kRecorder.Record("set_debug", "", {{"debug", isDebug}});
}

void LocalAttribution::SetHost(const std::string& prefix, const std::string& domain) {
    kRecorder.Record("set_host", domain, {{"prefix", prefix}});
}

void LocalAttribution::InitSdk(const std::string& devKey, const std::string& appId,
                               Ref<ConversionListener> listener) {
    // Only the presence of the key is written, which keeps the key itself out of the event file.
    kRecorder.Record("init", appId, {{"has_key", !devKey.empty()}});
    _listener = listener;
}

void LocalAttribution::SetCustomerUserId(const std::string& userId) {
    kRecorder.Record("customer_user_id", userId);
}

void LocalAttribution::StartSdk() {
    kRecorder.Record("start");
    // With no listener set, the start is recorded and nobody is answered.
    if (_listener) Scheduler::Post({_listener, [listener = _listener] { ReportConversion(*listener); }});
}

std::string LocalAttribution::DeviceId() const {
    return "attribution-" + Device::UniqueIdentifier();
}

void LocalAttribution::WriteLog(const std::string& tag, const std::string& text) {
    kRecorder.Record("log", tag, {{"text", text}});
}

std::map<std::string, std::string> LocalAttribution::ParseCallback(const std::string& text) const {
    std::map<std::string, std::string> members;
    // With exceptions off, malformed text yields a discarded value. That is not an object, so it
    // returns an empty map, as an array or a bare number does.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return members;
    for (const auto& [key, value] : json.items()) {
        // Strings are taken without their quotes and anything else as JSON text:
        // {"a":"x","n":3,"z":null} gives x, 3 and null, all as strings.
        members[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return members;
}

void LocalAttribution::StartAdRevenue(const std::vector<std::string>& revenueTypes) {
    // Joined into one value: "a" and "b" become "a,b", and an empty list an empty string.
    kRecorder.Record("start_ad_revenue", "", {{"types", fmt::format("{}", fmt::join(revenueTypes, ","))}});
}

void LocalAttribution::LogAdRevenue(const AdRevenue& entry) {
    Parameters params = {{"mediation_network", entry.mediationNetwork},
                         {"revenue", entry.revenue},
                         {"currency", entry.currency}};
    // Appended last, so an additional parameter named "currency" would replace the entry's own in
    // the recorded line.
    params.insert(params.end(), entry.additionalParameters.begin(), entry.additionalParameters.end());
    kRecorder.Record("ad_revenue", entry.monetizationNetwork, params);
}

}  // namespace fenwold::sdk
