/*
 * Builds analytics records from plain arguments and passes them to an AnalyticService. The ad,
 * tutorial and first-win helpers only fill in a record and send it. The currency and item helpers
 * also keep running totals in the preferences, which Move reads, adjusts and saves before the
 * record is sent. Level records go through LevelLogBuilder: a Create method fills in the record
 * and LogRequest sends it.
 */
#include "services/analytics/helpers.h"

#include <fmt/core.h>

#include "engine/core/preferences.h"
#include "services/analytics/analytic_service.h"

namespace Zephrin::Analytics::Runtime::Helpers {
namespace {

using fenwold::Preferences;
using fenwold::TimeSpan;

// Fills the fields shared by the show, reward and completion records. The network goes into AdsSDK
// and the platform into Platform; location, platform and network are all strings, so swapped
// arguments would still compile.
AdsParam ShownAd(AdsActionType action, const std::string& location, AdsType adsType,
                 const std::string& platform, const std::string& network) {
    return {.ActionType = action,
            .AdsType = adsType,
            .AdsSDK = network,
            .Platform = platform,
            .Placement = location};
}

// Kind, direction and name are all part of the key, so earned and spent amounts are counted apart,
// and an item does not share a total with a currency of the same name. Earning "Gold" gives
// "Total_Currency_Earn_Gold".
std::string TotalKey(const char* kind, FlowType flow, const std::string& name) {
    return fmt::format("Total_{}_{}_{}", kind, ToString(flow), name);
}

}  // namespace

void AdsHelper::LogAdButtonClicked(AnalyticService& service, const std::string& location, AdsType adsType,
                                   AdsStatus status) {
    // The click record carries the ad's status instead of a platform and network, which this call
    // is not given.
    service.LogAdsEvent({.ActionType = AdsActionType::ButtonClicked,
                         .AdsType = adsType,
                         .Placement = location,
                         .Status = status});
}

void AdsHelper::LogAdShowStart(AnalyticService& service, const std::string& location, AdsType adsType,
                               const std::string& platform, const std::string& network) {
    service.LogAdsEvent(ShownAd(AdsActionType::ShowStart, location, adsType, platform, network));
}

void AdsHelper::LogAdRewardReceived(AnalyticService& service, const std::string& location, AdsType adsType,
                                    const std::string& platform, const std::string& network) {
    service.LogAdsEvent(ShownAd(AdsActionType::RewardReceived, location, adsType, platform, network));
}

void AdsHelper::LogAdShowCompleted(AnalyticService& service, const std::string& location, AdsType adsType,
                                   const std::string& platform, const std::string& network, double valueInUSD,
                                   TimeSpan duration) {
    AdsParam record = ShownAd(AdsActionType::Completed, location, adsType, platform, network);
    record.ValueInUSD = valueInUSD;
    // Stored as seconds: a minute and a half goes out as 90.
    record.Duration = duration.TotalSeconds();
    service.LogAdsEvent(record);
}

void CurrencyHelper::LogEarnCurrency(AnalyticService& service, const std::string& currency, double volume,
                                     const std::string& position) {
    // Move runs first, as the argument, so the total is saved even if the service then drops the
    // record.
    service.LogResourceEvent(Move(FlowType::Earn, currency, volume, position));
}

void CurrencyHelper::LogSpendCurrency(AnalyticService& service, const std::string& currency, double volume,
                                      const std::string& position) {
    service.LogResourceEvent(Move(FlowType::Spend, currency, volume, position));
}

ResourceParam CurrencyHelper::Move(FlowType flow, const std::string& currency, double volume,
                                   const std::string& position) {
    // With 100 stored and a volume of 50, 150 is saved and reported beside the volume. Spending
    // adds as well, under its own key, so a positive spend raises the spent total and leaves the
    // earned one alone.
    const double total = GetTotalCurrency(currency, flow) + volume;
    SetTotalCurrency(currency, flow, total);
    return {flow, currency, position, volume, total};
}

double CurrencyHelper::GetTotalCurrency(const std::string& currency, FlowType flow) {
    return Preferences::GetFloat(TotalKey("Currency", flow, currency));
}

void CurrencyHelper::SetTotalCurrency(const std::string& currency, FlowType flow, double value) {
    // The preference holds a float while the record keeps the double, so the next call starts from
    // the narrowed value.
    Preferences::SetFloat(TotalKey("Currency", flow, currency), static_cast<float>(value));
}

void ItemHelper::LogEarnItem(AnalyticService& service, const std::string& itemId, double volume,
                             const std::string& position) {
    service.LogItemEvent(Move(FlowType::Earn, itemId, volume, position));
}

void ItemHelper::LogSpendItem(AnalyticService& service, const std::string& itemId, double volume,
                              const std::string& position) {
    service.LogItemEvent(Move(FlowType::Spend, itemId, volume, position));
}

ItemParam ItemHelper::Move(FlowType flow, const std::string& itemId, double volume,
                           const std::string& position) {
    // Works as for currencies, under the "Item" keys: 3 stored and a volume of 2 make 5.
    const double total = GetTotalItem(itemId, flow) + volume;
    SetTotalItem(itemId, flow, total);
    return {flow, itemId, position, volume, total};
}

double ItemHelper::GetTotalItem(const std::string& itemId, FlowType flow) {
    return Preferences::GetFloat(TotalKey("Item", flow, itemId));
}

void ItemHelper::SetTotalItem(const std::string& itemId, FlowType flow, double value) {
    Preferences::SetFloat(TotalKey("Item", flow, itemId), static_cast<float>(value));
}

LevelLogBuilder& LevelLogBuilder::CreateStartLevel(int level, const std::string& gameMode) {
    AddRequired(level, gameMode);
    // Duration and StatusNote are not touched here, so a builder that already described a lost
    // level would carry them along. Begin each record with a new builder.
    _progressParam.Status = StatusType::Start;
    return *this;
}

LevelLogBuilder& LevelLogBuilder::CreateWinLevel(int level, const std::string& gameMode, TimeSpan duration) {
    AddRequired(level, gameMode);
    _progressParam.Status = StatusType::Win;
    _progressParam.Duration = duration.TotalSeconds();
    return *this;
}

LevelLogBuilder& LevelLogBuilder::CreateLoseLevel(int level, const std::string& gameMode, TimeSpan duration,
                                                  const std::string& loseReason) {
    AddRequired(level, gameMode);
    _progressParam.Status = StatusType::Lose;
    _progressParam.Duration = duration.TotalSeconds();
    _progressParam.StatusNote = loseReason;
    return *this;
}

void LevelLogBuilder::LogRequest() const {
    // Sends without changing the builder, so a second call sends the same record again.
    _analyticService.LogProgressionEvent(_progressParam, _extraParams);
}

void LevelLogBuilder::AddRequired(int level, const std::string& gameMode) {
    _progressParam.Level = level;
    _progressParam.GameMode = gameMode;
}

void LevelHelper::LogFirstWinRate(AnalyticService& service, int level, const std::string& gameMode,
                                  double firstWinrate) {
    // The level is widened to std::int64_t so that it becomes a Number, while the rate is already
    // a double and becomes a Double.
    const ExtraParams body = {
        {"first_winrate", firstWinrate}, {"level", std::int64_t{level}}, {"mode_play", gameMode}};
    service.LogCustomEvent({"zephrin_first_winrate", body});
}

void TutorialHelper::LogTutorialStart(AnalyticService& service, const std::string& tutorialId) {
    service.LogTutorialEvent({tutorialId, TutorialActionType::Start});
}

void TutorialHelper::LogTutorialComplete(AnalyticService& service, const std::string& tutorialId,
                                         TimeSpan duration) {
    // The TimeSpan goes into the record as it is, unlike the level and ad durations, which are
    // turned into seconds first.
    service.LogTutorialEvent({tutorialId, TutorialActionType::Complete, duration});
}

}  // namespace Zephrin::Analytics::Runtime::Helpers
