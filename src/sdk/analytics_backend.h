/*
 * An interface for sending events and user properties to an analytics service without knowing
 * which one it is. The dependency check and the two ids may take time and so answer through a
 * `Task`, while the logging calls and setters return nothing that a caller could check.
 */
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "sdk/parameter.h"

namespace fenwold::sdk {

enum class DependencyStatus { Available, Unavailable };

/// The app as the backend knows it.
struct BackendApp {
    std::string name;
};

/// Where events and user properties go.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual BackendApp DefaultApp() = 0;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSessionTimeout(TimeSpan timeout) = 0;

    virtual Task<std::string> GetInstallationId() = 0;
    virtual Task<std::string> GetAnalyticsInstanceId() = 0;
};

}  // namespace fenwold::sdk
