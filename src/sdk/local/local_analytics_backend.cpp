/*
 * Turns analytics calls into lines of the event file. The logging calls end there, while those
 * that return a task also answer through AnswerLater, so that the caller has to wait a frame as it
 * would for an asynchronous service.
 */
#include "sdk/local/local_analytics_backend.h"

#include "engine/core/device.h"
#include "sdk/local/answer_later.h"
#include "sdk/local/event_recorder.h"

namespace fenwold::sdk {
namespace {

constexpr EventRecorder kRecorder("analytics");

}  // namespace

Task<DependencyStatus> LocalAnalyticsBackend::CheckAndFixDependencies() {
    kRecorder.Record("check_dependencies");
    const bool available = _answer == LocalSettings::Backend::Available;
    // Any setting other than Available is reported as Unavailable.
    return AnswerLater(available ? DependencyStatus::Available : DependencyStatus::Unavailable);
}

void LocalAnalyticsBackend::LogEvent(const std::string& name, const Parameters& parameters) {
    kRecorder.Record("event", name, parameters);
}

void LocalAnalyticsBackend::SetUserProperty(const std::string& name, const std::string& value) {
    kRecorder.Record("user_property", name, {{"value", value}});
}

void LocalAnalyticsBackend::SetUserId(const std::string& userId) {
    kRecorder.Record("user_id", userId);
}

void LocalAnalyticsBackend::SetSessionTimeout(TimeSpan timeout) {
    kRecorder.Record("session_timeout", "", {{"seconds", timeout.TotalSeconds()}});
}

Task<std::string> LocalAnalyticsBackend::GetInstallationId() {
    kRecorder.Record("installation_id");
    // Derived from the device's identifier, so it stays the same for as long as that does. The
    // prefix keeps it distinct from the analytics instance's.
    return AnswerLater("installation-" + Device::UniqueIdentifier());
}

Task<std::string> LocalAnalyticsBackend::GetAnalyticsInstanceId() {
    kRecorder.Record("instance_id");
    return AnswerLater("instance-" + Device::UniqueIdentifier());
}

}  // namespace fenwold::sdk
