#pragma once

#include <map>
#include <string>

#include "engine/core/date_time.h"
#include "game/data/booster_type.h"
#include "game/data/gameplay_data.h"
#include "game/data/level_win_rate_data.h"
#include "studio/utils/serialized_dictionary.h"

namespace fenwold {

/// The save document: all that the game keeps between runs. A new member also goes into save_members.h.
struct GameData {
    struct SettingData {
        /// The id of the scheduled notification of each type, by the type's name.
        std::map<std::string, int> androidPnIndexes;
        /// The notification permission question has been answered, either way.
        bool enablePn = false;
        bool requestedPn = false;
        bool haptic = true;
        float soundVolume = 1;
        float musicVolume = 1;
        /// 1 draws at full resolution, anything else at half.
        int highPerformance = 1;
        bool iOsTrackingRequested = false;
    };

    class UserData {
    public:
        static constexpr int kMaxKeyCount = 3;

        /// The number of normal games started.
        int Level() const { return _level; }
        /// Also reports it as the level reached.
        void SetLevel(int level);
        int KeyCount() const { return _keyCount; }
        /// Clamps to 0..kMaxKeyCount.
        void SetKeyCount(int count);

        /// Gives a stock of 1 to every booster that has no entry.
        void VerifyData();
        /// A missing record is created.
        LevelWinRateData& GetLevelWinRateData(int lv);
        LevelWinRateData& GetChallengeLevelWinRateData(int lv);

        DateTime lastTimeLogOut = DateTime::Now();
        int challengeLevel = 1;
        SerializedDictionary<int, LevelWinRateData> levelWinRateDataMap;
        SerializedDictionary<int, LevelWinRateData> challengeLevelWinRateDataMap;
        /// Changed only by `GameManager::AddMoney` and `SpendMoney`.
        int money = 0;
        bool showTut = true;
        /// On the leaderboard.
        int score = 0;
        int highScore = 0;
        std::string name = "Player";
        int luckyWheelProgress = 0;
        bool isConsentUpdated = false;
        DateTime firstTimePlaying = DateTime::Now();
        DateTime lastFreeSpinTime;
        int dailyRewardClaimedCount = 0;
        DateTime lastDailyRewardClaimTime;
        bool rated = false;
        int totalScoreOffset = 0;
        int sessionPlayed = 0;
        SerializedDictionary<BoosterType, int> boosterQuantityMap;
        int currentPetLevel = 1;

    private:
        int _level = 0;
        int _keyCount = 0;
    };

    void VerifyData() { user.VerifyData(); }

    SettingData setting;
    UserData user;
    GameplayData gameplay;
};

using SettingData = GameData::SettingData;
using UserData = GameData::UserData;

}  // namespace fenwold
