#pragma once

#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "game/data/booster_type.h"
#include "game/data/currency.h"
#include "game/data/game_mode.h"
#include "sdk/parameter.h"
#include "services/ad_types.h"
#include "studio/singleton.h"

namespace Zephrin::Analytics::Runtime {
class AnalyticService;
}

namespace fenwold {

/// The one door through which the game reports to analytics. Before `Init` every operation does nothing; from
/// then until the backend is ready, reports are dropped but counters and totals are kept.
class AnalyticManager : public Singleton<AnalyticManager> {
public:
    /// Builds the analytics library and starts it, without waiting. The callback runs if the backend is
    /// there.
    void Init(Action onFirebaseInitialized);

    static void UpdateLevelReach(int level);
    static void SetFirebaseUserProperties(const std::string& name, const std::string& property);

    /// Also counts a play of the level towards its first-win rate.
    static void LogLevelStart(int level, GameMode modePlay);
    /// `timePlay` is in seconds. The level's first win also reports its first-win rate.
    static void LogLevelWin(int level, GameMode modePlay, double timePlay);
    static void LogLevelLose(int level, GameMode modePlay, double timePlay, const std::string& reason);
    static void LogFirstWinRate(double winRate, int level, GameMode modePlay);

    static void LogEarnCurrency(Currency currency, double volume, const std::string& position);
    static void LogSpendCurrency(Currency currency, double volume, const std::string& position);
    static void LogEarnItem(BoosterType booster, double volume, const std::string& position);
    static void LogSpendItem(BoosterType booster, double volume, const std::string& position);

    /// `source` is the mediation platform, `network` the one that served the ad, `value` US dollars.
    static void LogAdButtonClicked(const std::string& location, AdsType adsType, AdsStatus status);
    static void LogAdShowStart(const std::string& location, AdsType adsType, const std::string& source,
                               const std::string& network);
    static void LogAdShowCompleted(const std::string& location, AdsType adsType, const std::string& source,
                                   const std::string& network, double value, TimeSpan duration);
    static void LogAdRewardReceived(const std::string& location, AdsType adsType, const std::string& source,
                                    const std::string& network);

    static void LogTutorialStart(const std::string& tutorialId);
    static void LogTutorialComplete(const std::string& tutorialId, float time = 0);

    /// Straight to the backend, past the library and so with no lower-casing and no log line.
    static void LogEvent(const std::string& name, const sdk::Parameters& parameters = {});
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    static void LogEvent(const std::string& name, const std::string& parameterName, int value);
    static void LogEvent(const std::string& name, const std::string& parameterName, float value);
    static void LogEvent(const std::string& name, const std::string& parameterName, double value);
    static void TrackSelectContent(const std::string& contentId, const std::string& productId,
                                   const std::string& contentType);

private:
    static std::shared_ptr<Zephrin::Analytics::Runtime::AnalyticService> _analyticService;
    /// `Init` met no error. The dispatcher may still be closed.
    static bool _isServiceInitialized;
    static const ResetAfterRun kStatics;
};

}  // namespace fenwold
