/*
 * Declares the calls through which the game reports ads, currency, items, levels and tutorials to
 * an `AnalyticService` passed in by the caller. The static calls take all the facts of one event
 * at once. A level event instead goes through `LevelLogBuilder`: a Create method takes the facts,
 * and `LogRequest` ends the chain. The currency and item helpers are split alike, with public earn
 * and spend calls above a private `Move` and a pair of accessors for the totals.
 */
#pragma once

#include <string>

#include "services/analytics/records.h"

namespace Zephrin::Analytics::Runtime {
// A forward declaration is enough because the service appears here only by reference; code that
// calls its methods needs the full definition.
class AnalyticService;
}

// Each function fills one record and hands it to the dispatcher.
namespace Zephrin::Analytics::Runtime::Helpers {

class AdsHelper {
public:
    static void LogAdButtonClicked(AnalyticService& service, const std::string& location, AdsType adsType,
                                   AdsStatus status);
    static void LogAdShowStart(AnalyticService& service, const std::string& location, AdsType adsType,
                               const std::string& platform, const std::string& network);
    static void LogAdRewardReceived(AnalyticService& service, const std::string& location, AdsType adsType,
                                    const std::string& platform, const std::string& network);
    // `AdsParam` keeps its duration as a double in seconds, so the span has to be converted on the
    // way into the record.
    static void LogAdShowCompleted(AnalyticService& service, const std::string& location, AdsType adsType,
                                   const std::string& platform, const std::string& network, double valueInUSD,
                                   fenwold::TimeSpan duration);
};

/// Keeps a running total for each currency and flow, which also counts what a closed dispatcher drops.
class CurrencyHelper {
public:
    static void LogEarnCurrency(AnalyticService& service, const std::string& currency, double volume,
                                const std::string& position);
    static void LogSpendCurrency(AnalyticService& service, const std::string& currency, double volume,
                                 const std::string& position);

private:
    // The record's `Total` has to include this movement: with 100 earned so far, earning 20 means
    // an `Amount` of 20 and a `Total` of 120.
    static ResourceParam Move(FlowType flow, const std::string& currency, double volume,
                              const std::string& position);
    // Flow is part of the key, so the totals are not a balance: 100 earned and 30 spent stay 100
    // and 30, not 70.
    static double GetTotalCurrency(const std::string& currency, FlowType flow);
    static void SetTotalCurrency(const std::string& currency, FlowType flow, double value);
};

/// The same for items.
class ItemHelper {
public:
    static void LogEarnItem(AnalyticService& service, const std::string& itemId, double volume,
                            const std::string& position);
    static void LogSpendItem(AnalyticService& service, const std::string& itemId, double volume,
                             const std::string& position);

private:
    static ItemParam Move(FlowType flow, const std::string& itemId, double volume,
                          const std::string& position);
    static double GetTotalItem(const std::string& itemId, FlowType flow);
    static void SetTotalItem(const std::string& itemId, FlowType flow, double value);
};

/// One level event: `CreateLevelLogBuilder(service).CreateStartLevel(3, "Normal").LogRequest()`.
class LevelLogBuilder {
public:
    // Keeps a reference to the service, which must therefore outlive the builder.
    explicit LevelLogBuilder(AnalyticService& service) : _analyticService(service) {}

    // In a chain the builder is a temporary that dies with the full expression, so a reference
    // kept from the result would dangle. To hold on to a builder, store it by value first.
    LevelLogBuilder& CreateStartLevel(int level, const std::string& gameMode);
    LevelLogBuilder& CreateWinLevel(int level, const std::string& gameMode, fenwold::TimeSpan duration);
    LevelLogBuilder& CreateLoseLevel(int level, const std::string& gameMode, fenwold::TimeSpan duration,
                                     const std::string& loseReason);
    // Const, so the gathered record and extras are still in the builder afterwards.
    void LogRequest() const;

private:
    void AddRequired(int level, const std::string& gameMode);

    AnalyticService& _analyticService;
    ProgressParam _progressParam;
    ExtraParams _extraParams;
};

class LevelHelper {
public:
    static LevelLogBuilder CreateLevelLogBuilder(AnalyticService& service) {
        return LevelLogBuilder(service);
    }
    static void LogFirstWinRate(AnalyticService& service, int level, const std::string& gameMode,
                                double firstWinrate);
};

class TutorialHelper {
public:
    static void LogTutorialStart(AnalyticService& service, const std::string& tutorialId);
    static void LogTutorialComplete(AnalyticService& service, const std::string& tutorialId,
                                    fenwold::TimeSpan duration);
};

}  // namespace Zephrin::Analytics::Runtime::Helpers
