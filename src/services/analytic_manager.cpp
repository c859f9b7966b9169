/*
 * Forwards the game's level, currency, item, ad and tutorial events to an AnalyticService, and
 * updates the win-rate records of levels on the way. Init builds the service and must run first,
 * since the other calls do nothing while it is missing. Two calls also wait for initialization to
 * have succeeded. The LogEvent overloads take another path, straight to the installed analytics
 * backend once Firebase is ready.
 */
#include "services/analytic_manager.h"

#include <cmath>
#include <stdexcept>

#include "game/data/database.h"
#include "game/game_manager.h"
#include "sdk/analytics_backend.h"
#include "sdk/services.h"
#include "services/analytic_names.h"
#include "services/analytics/analytic_service.h"
#include "services/analytics/default_service.h"
#include "services/analytics/helpers.h"
#include "services/analytics_backend/firebase_service.h"
#include "services/game_services.h"
#include "studio/constants.h"

namespace fenwold {

using namespace Zephrin::Analytics::Runtime;
using namespace Zephrin::Analytics::Runtime::Helpers;

namespace {

constexpr double kMillisecondsPerSecond = 1000;

// Rounds to the nearest millisecond: 1.23456 s becomes 1234.56, then 1235, then 1.235 s. NaN is
// refused first because rounding would pass it on.
TimeSpan WholeMilliseconds(double seconds) {
    if (std::isnan(seconds)) throw std::invalid_argument("A time for analytics is not a number");
    return TimeSpan::FromSeconds(std::round(seconds * kMillisecondsPerSecond) / kMillisecondsPerSecond);
}

template <class Enum>
std::string NameOf(Enum value) {
    return std::string(ToString(value));
}

// The pointer leads to the record that the user data hands out, not to a copy made here. Modes
// other than Normal and Challenge have no record and give null, which callers must check.
LevelWinRateData* FindWinRateData(int level, GameMode mode) {
    UserData& user = Database::data.value().user;
    if (mode == GameMode::Challenge) return &user.GetChallengeLevelWinRateData(level);
    return mode == GameMode::Normal ? &user.GetLevelWinRateData(level) : nullptr;
}

}  // namespace

std::shared_ptr<AnalyticService> AnalyticManager::_analyticService;
bool AnalyticManager::_isServiceInitialized = false;
// Takes both statics, so it must be defined after them.
const ResetAfterRun AnalyticManager::kStatics(_analyticService, _isServiceInitialized);

void AnalyticManager::Init(Action onFirebaseInitialized) {
    const std::string& appId = GameManager::Instance()->gameSetting.appstoreId;
    // Assigned before Initialize runs, so after a failed start the level, item and ad events still
    // reach the service, while the calls guarded by _isServiceInitialized do nothing.
    _analyticService = std::make_shared<AnalyticService>(
        Appsflyer::AppsFlyerService(GameConst::AppflyerAppKey(), appId, /*isDebug=*/false));

    auto backend = std::make_unique<Zephrin::Extensions::Firebase::FirebaseService>();
    // Must be set before the move into AddService, which leaves `backend` empty.
    backend->OnInitialized = std::move(onFirebaseInitialized);
    _analyticService->AddService(std::make_unique<DefaultService>()).AddService(std::move(backend));
    _analyticService->OnInitializedUserProperties.AddListener({this, [] {}});

    try {
        _analyticService->Initialize();
        sdk::GetServices().attribution->StartAdRevenue({});
        // Set last, so an exception from Initialize, GetServices or StartAdRevenue leaves it
        // false. The exception is logged and Init returns normally.
        _isServiceInitialized = true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Log::Error("  at AnalyticManager::Init");
    }
}

void AnalyticManager::UpdateLevelReach(int level) {
    if (_isServiceInitialized) _analyticService->UpdateLevelReach(level);
}

void AnalyticManager::SetFirebaseUserProperties(const std::string& name, const std::string& property) {
    if (_isServiceInitialized) _analyticService->SetUserProperty(name, property);
}

void AnalyticManager::LogLevelStart(int level, GameMode modePlay) {
    if (!_analyticService) return;
    // The play is counted when the level starts, so LogLevelLose leaves the record alone. Without
    // a service the return above skips the count too.
    if (LevelWinRateData* record = FindWinRateData(level, modePlay)) {
        record->playCount = SaturatingAdd(record->playCount, 1);
    }
    LevelHelper::CreateLevelLogBuilder(*_analyticService)
        .CreateStartLevel(level, NameOf(modePlay))
        .LogRequest();
}

void AnalyticManager::LogLevelWin(int level, GameMode modePlay, double timePlay) {
    if (!_analyticService) return;
    LevelHelper::CreateLevelLogBuilder(*_analyticService)
        .CreateWinLevel(level, NameOf(modePlay), WholeMilliseconds(timePlay))
        .LogRequest();
    // Reached only after the event has been logged: a NaN time throws above and leaves the win
    // rate untracked.
    if (LevelWinRateData* record = FindWinRateData(level, modePlay)) record->TryTrackWinRate(level);
}

void AnalyticManager::LogLevelLose(int level, GameMode modePlay, double timePlay, const std::string& reason) {
    if (!_analyticService) return;
    LevelHelper::CreateLevelLogBuilder(*_analyticService)
        .CreateLoseLevel(level, NameOf(modePlay), WholeMilliseconds(timePlay), reason)
        .LogRequest();
}

void AnalyticManager::LogFirstWinRate(double winRate, int level, GameMode modePlay) {
    // The argument order differs: the rate comes first here and last in the helper.
    if (_analyticService) LevelHelper::LogFirstWinRate(*_analyticService, level, NameOf(modePlay), winRate);
}

void AnalyticManager::LogEarnCurrency(Currency currency, double volume, const std::string& position) {
    if (_analyticService)
        CurrencyHelper::LogEarnCurrency(*_analyticService, NameOf(currency), volume, position);
}

void AnalyticManager::LogSpendCurrency(Currency currency, double volume, const std::string& position) {
    if (_analyticService)
        CurrencyHelper::LogSpendCurrency(*_analyticService, NameOf(currency), volume, position);
}

void AnalyticManager::LogEarnItem(BoosterType booster, double volume, const std::string& position) {
    if (_analyticService) ItemHelper::LogEarnItem(*_analyticService, NameOf(booster), volume, position);
}

void AnalyticManager::LogSpendItem(BoosterType booster, double volume, const std::string& position) {
    if (_analyticService) ItemHelper::LogSpendItem(*_analyticService, NameOf(booster), volume, position);
}

void AnalyticManager::LogAdButtonClicked(const std::string& location, AdsType adsType, AdsStatus status) {
    // AdsType and AdsStatus are the analytics library's own enums, so they pass unchanged, whereas
    // Currency and BoosterType go through NameOf to become text.
    if (_analyticService) AdsHelper::LogAdButtonClicked(*_analyticService, location, adsType, status);
}

void AnalyticManager::LogAdShowStart(const std::string& location, AdsType adsType, const std::string& source,
                                     const std::string& network) {
    if (_analyticService) AdsHelper::LogAdShowStart(*_analyticService, location, adsType, source, network);
}

void AnalyticManager::LogAdShowCompleted(const std::string& location, AdsType adsType,
                                         const std::string& source, const std::string& network, double value,
                                         TimeSpan duration) {
    if (!_analyticService) return;
    // The duration is passed on unrounded, unlike the level times.
    AdsHelper::LogAdShowCompleted(*_analyticService, location, adsType, source, network, value, duration);
}

void AnalyticManager::LogAdRewardReceived(const std::string& location, AdsType adsType,
                                          const std::string& source, const std::string& network) {
    if (_analyticService)
        AdsHelper::LogAdRewardReceived(*_analyticService, location, adsType, source, network);
}

void AnalyticManager::LogTutorialStart(const std::string& tutorialId) {
    if (_analyticService) TutorialHelper::LogTutorialStart(*_analyticService, tutorialId);
}

void AnalyticManager::LogTutorialComplete(const std::string& tutorialId, float time) {
    // Rounding also removes the noise of widening a float: 0.1f is about 0.1000000015 as a double
    // and becomes 100 ms.
    if (_analyticService)
        TutorialHelper::LogTutorialComplete(*_analyticService, tutorialId, WholeMilliseconds(time));
}

void AnalyticManager::LogEvent(const std::string& name, const sdk::Parameters& parameters) {
    if (!_analyticService) return;
    const Ref<GameServices> services = GameServices::Instance();
    // An event that comes too early is dropped, not queued. The checks stand before GetServices,
    // which throws when nothing is installed.
    if (services && services->FirebaseInited()) sdk::GetServices().analytics->LogEvent(name, parameters);
}

void AnalyticManager::LogEvent(const std::string& name, const std::string& parameterName,
                               const std::string& value) {
    LogEvent(name, {{parameterName, value}});
}

void AnalyticManager::LogEvent(const std::string& name, const std::string& parameterName, int value) {
    // The int is stored as std::int64_t, the one alternative of the variant that it fits without
    // narrowing.
    LogEvent(name, {{parameterName, value}});
}

void AnalyticManager::LogEvent(const std::string& name, const std::string& parameterName, float value) {
    // The braces widen to double and so select the overload below; passing the float itself would
    // call this method again without end.
    LogEvent(name, parameterName, double{value});
}

void AnalyticManager::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    LogEvent(name, {{parameterName, value}});
}

void AnalyticManager::TrackSelectContent(const std::string& contentId, const std::string& productId,
                                         const std::string& contentType) {
    // Goes through the overload for several parameters, so the same readiness checks decide
    // whether it is sent.
    LogEvent(AnalyticEvent::SelectContent, {{AnalyticParam::ContentId, contentId},
                                            {AnalyticParam::ProductId, productId},
                                            {AnalyticParam::ContentType, contentType}});
}

}  // namespace fenwold
