/*
 * Lists, for each record in the save, the members to store and the text name of each. One template
 * serves both directions: the writer passes a const record and the reader a mutable one, and the
 * visitor receives each member with that same constness. Nested records are not entered here; the
 * visitor is handed the whole member and calls VisitMembers again for its type.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "game/data/game_data.h"

// The stored members of each record, under their stored names and in their stored order. The writer and the
// reader both walk these lists, calling `visit(name, member)`.

namespace fenwold {

// Strips const before comparing, so that a `const UserData` from the writer and a `UserData` from
// the reader choose the same overload.
template <class T, class Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

void VisitMembers(RecordOf<GameData> auto& data, auto&& visit) {
    visit("setting", data.setting);
    visit("user", data.user);
    visit("gameplay", data.gameplay);
}

void VisitMembers(RecordOf<SettingData> auto& setting, auto&& visit) {
    visit("androidPnIndexes", setting.androidPnIndexes);
    visit("enablePn", setting.enablePn);
    visit("requestedPn", setting.requestedPn);
    visit("haptic", setting.haptic);
    visit("soundVolume", setting.soundVolume);
    visit("musicVolume", setting.musicVolume);
    visit("highPerformance", setting.highPerformance);
    visit("iOsTrackingRequested", setting.iOsTrackingRequested);
}

// These two follow the fields of `UserData`. Their setters act, so they are not in its list.
inline constexpr const char* kLevelMember = "Level";
// A stored count of 7 comes back as 3, since the reader hands it to SetKeyCount.
inline constexpr const char* kKeyCountMember = "KeyCount";

void VisitMembers(RecordOf<UserData> auto& user, auto&& visit) {
    visit("lastTimeLogOut", user.lastTimeLogOut);
    visit("challengeLevel", user.challengeLevel);
    visit("levelWinRateDataMap", user.levelWinRateDataMap);
    visit("challengeLevelWinRateDataMap", user.challengeLevelWinRateDataMap);
    visit("money", user.money);
    visit("showTut", user.showTut);
    visit("score", user.score);
    visit("highScore", user.highScore);
    visit("name", user.name);
    visit("luckyWheelProgress", user.luckyWheelProgress);
    visit("isConsentUpdated", user.isConsentUpdated);
    visit("firstTimePlaying", user.firstTimePlaying);
    visit("lastFreeSpinTime", user.lastFreeSpinTime);
    visit("dailyRewardClaimedCount", user.dailyRewardClaimedCount);
    visit("lastDailyRewardClaimTime", user.lastDailyRewardClaimTime);
    visit("rated", user.rated);
    visit("totalScoreOffset", user.totalScoreOffset);
    visit("sessionPlayed", user.sessionPlayed);
    // Stored as an object keyed by booster name, not by number.
    visit("boosterQuantityMap", user.boosterQuantityMap);
    visit("currentPetLevel", user.currentPetLevel);
}

void VisitMembers(RecordOf<LevelWinRateData> auto& record, auto&& visit) {
    // Stored as its integer, so renumbering GameMode would change what existing saves mean.
    visit("gameMode", record.gameMode);
    visit("playCount", record.playCount);
    visit("winRateTracked", record.winRateTracked);
}

void VisitMembers(RecordOf<GameplayData> auto& gameplay, auto&& visit) {
    visit("isPlaying", gameplay.isPlaying);
    visit("score", gameplay.score);
    visit("isNewHighScore", gameplay.isNewHighScore);
    visit("fruits", gameplay.fruits);
}

// The reader also walks this list to range-check a fruit, so a member added here must convert to
// float and is held to kFarthestCoordinate.
void VisitMembers(RecordOf<FruitData> auto& fruit, auto&& visit) {
    visit("level", fruit.level);
    visit("posX", fruit.posX);
    visit("posY", fruit.posY);
    visit("posZ", fruit.posZ);
    visit("rotX", fruit.rotX);
    visit("rotY", fruit.rotY);
    visit("rotZ", fruit.rotZ);
    visit("rotW", fruit.rotW);
}

}  // namespace fenwold
