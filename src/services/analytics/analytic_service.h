#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/relay.h"
#include "services/analytics/apps_flyer_service.h"
#include "services/analytics/base_service_logger.h"
#include "services/analytics/user_counters.h"

namespace Zephrin::Analytics::Runtime {

/// The dispatcher. Once its loggers have started it passes each record to all of them, in the order they were
/// added; until then every call is dropped, not queued. What a logger throws reaches the caller.
class AnalyticService : public fenwold::Object {
public:
    explicit AnalyticService(Appsflyer::AppsFlyerService appsFlyerService)
        : _appsFlyerService(std::move(appsFlyerService)) {}

    fenwold::Relay<> OnInitializedUserProperties;

    AnalyticService& AddService(std::unique_ptr<BaseServiceLogger> baseServiceLogger);
    /// Call it once, after the loggers are added. A failure is logged and not retried; the task always
    /// succeeds.
    fenwold::Task<> Initialize();

    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& key, const std::string& value);
    void LogProgressionEvent(const ProgressParam& progressParam, const ExtraParams& extraParams = {});
    void LogResourceEvent(const ResourceParam& resourceParam, const ExtraParams& extraParams = {});
    void LogAdsEvent(const AdsParam& adsParam, const ExtraParams& extraParams = {});
    void LogCustomEvent(const CustomParam& customParam);
    void LogItemEvent(const ItemParam& itemParam, const ExtraParams& extraParams = {});
    void LogTutorialEvent(const TutorialParam& tutorialParam, const ExtraParams& extraParams = {});

    /// A new highest level is stored even while the gate is closed, and then goes out with the next start-up.
    void UpdateLevelReach(int nextLevel);

protected:
    virtual void OnInitializeUserProperties() {}
    virtual fenwold::DateTime GetCurrentDateUtc() const { return fenwold::DateTime::UtcNow(); }

private:
    template <class Operation, class... Args>
    void FanOut(Operation operation, const Args&... args);

    fenwold::Routine StartUp(fenwold::Task<> finished);
    fenwold::Routine StartLoggers();
    void InitializeUserProperties();
    void LogSessionStarted();
    fenwold::Routine LogServiceId();

    bool _canExecute = false;
    std::vector<std::unique_ptr<BaseServiceLogger>> _loggers;
    LoginDays::LoginDaysController _loginDaysController;
    InstallVersions::InstallVersionController _installVersionController;
    LevelReaches::LevelReachController _levelReachController;
    UserTypes::UserTypeController _userTypeController;
    Appsflyer::AppsFlyerService _appsFlyerService;
};

}  // namespace Zephrin::Analytics::Runtime
