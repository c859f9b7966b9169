/*
 * Starts the loggers and then hands each analytics record to all of them. Initialize launches
 * StartUp as a coroutine; StartUp brings up attribution, waits for the loggers, opens the
 * _canExecute gate and only then sends the user id, the properties, the session event and the ids.
 * The public logging calls share one path, FanOut, which drops a record while the gate is closed.
 * StartUp's own records pass through that gate too, so the order of its steps matters.
 */
#include "services/analytics/analytic_service.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Zephrin::Analytics::Runtime {
namespace {

using fenwold::Routine;
using fenwold::Task;
using LevelReaches::LevelReachController;
using UserId::UserIdController;

/// Waits for every task, even after one has failed, and then throws the first failure.
template <class T>
Routine WhenAll(std::vector<Task<T>> tasks) {
    while (!std::ranges::all_of(tasks, &Task<T>::IsCompleted)) co_await fenwold::NextFrame();
    // The tasks have completed by now, so Result() throws if its task failed. The failure that
    // surfaces is the first in list order, not in time.
    for (const Task<T>& task : tasks) task.Result();
}

}  // namespace

// Takes ownership of the logger and returns the service so that calls can be chained. StartLoggers
// covers only the loggers already in the list when it runs; one added later would receive records
// without having been initialized.
AnalyticService& AnalyticService::AddService(std::unique_ptr<BaseServiceLogger> baseServiceLogger) {
    _loggers.push_back(std::move(baseServiceLogger));
    return *this;
}

Task<> AnalyticService::Initialize() {
    const Task<> finished;
    fenwold::Scheduler::Start(StartUp(finished), this);
    return finished;
}

Routine AnalyticService::StartUp(Task<> finished) {
    // An exception carries no stack trace, so the second error line names the step instead.
    const char* step = "AppsFlyerService::Initialize";
    try {
        _appsFlyerService.Initialize();
        step = "StartLoggers";
        co_await StartLoggers();
        // Opened after every logger has started and before the steps below, whose records FanOut
        // would otherwise drop. If an earlier step throws, the gate stays closed; if a later one
        // throws, it stays open and logging goes on.
        _canExecute = true;
        step = "InitializeUserProperties";
        InitializeUserProperties();
        step = "LogSessionStarted";
        LogSessionStarted();
        step = "LogServiceId";
        co_await LogServiceId();
    } catch (const std::exception& error) {
        fenwold::Log::Error("{}", error.what());
        fenwold::Log::Error("  at {}, called by AnalyticService::Initialize", step);
    }
    // Reached after success and after a caught failure alike, so whoever awaits the task is not
    // left waiting.
    finished.SetResult();
}

Routine AnalyticService::StartLoggers() {
    std::vector<Task<>> starts;
    for (const auto& logger : _loggers) starts.push_back(logger->Initialize());
    Routine allStarted = WhenAll(starts);
    co_await allStarted;
}

void AnalyticService::InitializeUserProperties() {
    SetUserId(UserIdController::UserId());
    SetUserProperty("days_playing", std::to_string(_loginDaysController.GetDaysPLaying(GetCurrentDateUtc())));
    SetUserProperty("install_version", _installVersionController.GetVersion());
    SetUserProperty("level_reach", std::to_string(_levelReachController.GetLevelReach()));
    SetUserProperty("user_type", _userTypeController.GetUserType());
    // Listeners and then subclasses get their turn with the gate open, so properties they set now
    // reach the loggers.
    OnInitializedUserProperties.Dispatch();
    OnInitializeUserProperties();
}

void AnalyticService::LogSessionStarted() {
    LogCustomEvent({.EventName = "zephrin_session_start"});
}

Routine AnalyticService::LogServiceId() {
    std::vector<Task<ExtraParam>> installIds;
    for (const auto& logger : _loggers) installIds.push_back(logger->GetInstallId());
    Routine allAnswered = WhenAll(installIds);
    co_await allAnswered;

    ExtraParams body = {{"apps_flyer_id", _appsFlyerService.AppsFlyerId()},
                        {"zephrin_id", UserIdController::UserId()}};
    // The answers follow the order of the loggers. If one failed, WhenAll has already thrown and
    // the event is not sent at all.
    for (const Task<ExtraParam>& installId : installIds) body.push_back(installId.Result());
    LogCustomEvent({"appsflyer_info", body});
}

template <class Operation, class... Args>
void AnalyticService::FanOut(Operation operation, const Args&... args) {
    if (!_canExecute) return;
    // std::invoke calls the member function through the unique_ptr. An exception ends the loop, so
    // the loggers after the one that threw miss this record.
    for (const auto& logger : _loggers) std::invoke(operation, logger, args...);
}

void AnalyticService::SetUserId(const std::string& userId) {
    FanOut(&BaseServiceLogger::SetUserId, userId);
}

void AnalyticService::SetUserProperty(const std::string& key, const std::string& value) {
    FanOut(&BaseServiceLogger::SubscribeUserProperties, UserProperty(key, value));
}

void AnalyticService::LogProgressionEvent(const ProgressParam& progressParam,
                                          const ExtraParams& extraParams) {
    FanOut(&BaseServiceLogger::SubscribeProgress, progressParam, extraParams);
}

void AnalyticService::LogResourceEvent(const ResourceParam& resourceParam, const ExtraParams& extraParams) {
    FanOut(&BaseServiceLogger::SubscribeResource, resourceParam, extraParams);
}

void AnalyticService::LogAdsEvent(const AdsParam& adsParam, const ExtraParams& extraParams) {
    FanOut(&BaseServiceLogger::SubscribeAds, adsParam, extraParams);
}

void AnalyticService::LogCustomEvent(const CustomParam& customParam) {
    FanOut(&BaseServiceLogger::SubscribeCustom, customParam);
}

void AnalyticService::LogItemEvent(const ItemParam& itemParam, const ExtraParams& extraParams) {
    FanOut(&BaseServiceLogger::SubscribeItem, itemParam, extraParams);
}

void AnalyticService::LogTutorialEvent(const TutorialParam& tutorialParam, const ExtraParams& extraParams) {
    FanOut(&BaseServiceLogger::SubscribeTutorial, tutorialParam, extraParams);
}

void AnalyticService::UpdateLevelReach(int nextLevel) {
    if (_levelReachController.UpdateLevel(nextLevel)) {
        SetUserProperty("level_reach", std::to_string(LevelReachController::LevelReach()));
    }
}

}  // namespace Zephrin::Analytics::Runtime
