/*
 * Declares an analytics backend whose dependency check gives the answer chosen at construction.
 */
#pragma once

#include "sdk/analytics_backend.h"
#include "sdk/local/local_settings.h"

namespace fenwold::sdk {

class LocalAnalyticsBackend : public AnalyticsBackend {
public:
    explicit LocalAnalyticsBackend(LocalSettings::Backend answer) : _answer(answer) {}

    Task<DependencyStatus> CheckAndFixDependencies() override;
    // A fixed name, returned without being recorded.
    BackendApp DefaultApp() override { return {"local"}; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void SetSessionTimeout(TimeSpan timeout) override;
    Task<std::string> GetInstallationId() override;
    Task<std::string> GetAnalyticsInstanceId() override;

private:
    // Only CheckAndFixDependencies reads this. Events are still recorded when the backend is
    // reported as unavailable.
    LocalSettings::Backend _answer;
};

}  // namespace fenwold::sdk
