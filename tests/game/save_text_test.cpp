#include "game/data/save_text.h"

#include "support/engine_test.h"
#include "support/time_zone.h"

namespace fenwold {
namespace {

using testing::HasSubstr;

class SaveTextTest : public EngineTest {
protected:
    SaveTextTest() { Restart(); }

    static GameData Read(const std::string& text) { return ReadSaveText(text).value(); }
    static std::string WithFruits(const std::string& fruits) {
        return R"({"gameplay":{"fruits":[)" + fruits + "]}}";
    }

    TimeZone zone{"CET-1"};
};

TEST_F(SaveTextTest, ANewDocumentHasTheStoredForm) {
    GameData data;
    data.VerifyData();
    EXPECT_EQ(WriteSaveText(data),
              R"({"setting":{"androidPnIndexes":{},"enablePn":false,"requestedPn":false,"haptic":true,)"
              R"("soundVolume":1.0,"musicVolume":1.0,"highPerformance":1,"iOsTrackingRequested":false},)"
              R"("user":{"lastTimeLogOut":"2026-03-05T12:00:00+01:00","challengeLevel":1,)"
              R"("levelWinRateDataMap":{},"challengeLevelWinRateDataMap":{},"money":0,"showTut":true,)"
              R"("score":0,"highScore":0,"name":"Player","luckyWheelProgress":0,"isConsentUpdated":false,)"
              R"("firstTimePlaying":"2026-03-05T12:00:00+01:00","lastFreeSpinTime":"0001-01-01T00:00:00",)"
              R"("dailyRewardClaimedCount":0,"lastDailyRewardClaimTime":"0001-01-01T00:00:00",)"
              R"("rated":false,"totalScoreOffset":0,"sessionPlayed":0,"boosterQuantityMap":{)"
              R"("RemoveSmallFruit":1,"RemoveOneFruit":1,"UpgradeOneFruit":1,"Shake":1},)"
              R"("currentPetLevel":1,"Level":0,"KeyCount":0},)"
              R"("gameplay":{"isPlaying":false,"score":0,"isNewHighScore":false,"fruits":[]}})");
}

TEST_F(SaveTextTest, EveryMemberSurvivesARoundTrip) {
    const std::string text =
        R"({"setting":{"androidPnIndexes":{"RemindComeback":7},"enablePn":true,"requestedPn":true,)"
        R"("haptic":false,"soundVolume":0.0,"musicVolume":0.3,"highPerformance":0,)"
        R"("iOsTrackingRequested":true},"user":{"lastTimeLogOut":"2026-01-02T03:04:05.0000006+01:00",)"
        R"("challengeLevel":-2,"levelWinRateDataMap":{"3":{"gameMode":0,"playCount":4,)"
        R"("winRateTracked":false}},"challengeLevelWinRateDataMap":{"5":{"gameMode":1,"playCount":6,)"
        R"("winRateTracked":true}},"money":2147483647,"showTut":false,"score":8,"highScore":9,)"
        R"("name":"Zoë \"1e999\" \\","luckyWheelProgress":10,"isConsentUpdated":true,)"
        R"("firstTimePlaying":"2025-12-31T23:59:59.25+01:00",)"
        R"("lastFreeSpinTime":"2026-02-01T00:00:00+01:00","dailyRewardClaimedCount":11,)"
        R"("lastDailyRewardClaimTime":"2026-02-02T00:00:00+01:00","rated":true,"totalScoreOffset":12,)"
        R"("sessionPlayed":13,"boosterQuantityMap":{"RemoveOneFruit":0,"Shake":14},"currentPetLevel":4,)"
        R"("Level":15,"KeyCount":2},"gameplay":{"isPlaying":true,"score":16,"isNewHighScore":true,)"
        R"("fruits":[{"level":3,"posX":-1.2,"posY":0.6,"posZ":1e-07,"rotX":0.0,"rotY":0.0,)"
        R"("rotZ":0.70710677,"rotW":-0.5},{"level":1,"posX":2.0,"posY":3.0,"posZ":0.0,"rotX":0.0,)"
        R"("rotY":0.0,"rotZ":0.0,"rotW":1.0}]}})";
    EXPECT_EQ(WriteSaveText(Read(text)), text);
}

TEST_F(SaveTextTest, ATextFromAnotherBuildOrZoneIsUnderstood) {
    GameData data =
        Read(R"({"SETTING": null, "shop": [1, {}], "User": {"MONEY": 1.5e2, "keycount": 7, "name": null,
        "lastFreeSpinTime": "2026-03-05T07:00:00+07:00", "highScore": 99999999999, "score": -1e999,
        "lastTimeLogOut": "2026-03-04T08:30:00",
        "boosterQuantityMap": {"Shake": 5, "Shake": 0, "Magnet": 2}, "challengeLevelWinRateDataMap": {"2": null}},
        "gameplay": {"fruits": [{"LEVEL": 2, "posY": 4}]}})");
    data.VerifyData();

    EXPECT_TRUE(data.setting.haptic);
    EXPECT_EQ(data.user.money, 150);
    EXPECT_EQ(data.user.KeyCount(), 3);
    EXPECT_EQ(data.user.name, "Player");
    EXPECT_EQ(data.user.currentPetLevel, 1);
    EXPECT_EQ(data.user.lastFreeSpinTime.ToIsoString(), "2026-03-05T01:00:00+01:00");
    EXPECT_EQ(data.user.lastTimeLogOut.ToIsoString(), "2026-03-04T08:30:00+01:00");
    EXPECT_EQ(data.user.highScore, INT_MAX);
    EXPECT_EQ(data.user.score, INT_MIN);
    EXPECT_EQ(data.user.boosterQuantityMap.at(BoosterType::Shake), 0);
    EXPECT_EQ(data.user.boosterQuantityMap.at(BoosterType::RemoveOneFruit), 1);
    EXPECT_EQ(data.user.GetChallengeLevelWinRateData(2).gameMode, GameMode::Challenge);
    EXPECT_THAT(WriteSaveText(data), HasSubstr(R"([{"level":2,"posX":0.0,"posY":4.0,"posZ":0.0,"rotX":0.0,)"
                                               R"("rotY":0.0,"rotZ":0.0,"rotW":0.0}])"));
    EXPECT_EQ(Read(R"({"user": {"KeyCount": -2}})").user.KeyCount(), 0);
}

TEST_F(SaveTextTest, AnEmptyTextOrNullIsNoDocument) {
    for (const char* text : {"", " \n", "null"}) EXPECT_FALSE(ReadSaveText(text)) << text;
}

TEST_F(SaveTextTest, ATextThatIsNotADocumentIsRefused) {
    const std::string texts[] = {
        R"({"user": {"money": 5)",
        "[]",
        "{} {}",
        R"({"user": 3})",
        R"({"user": {"money": "many"}})",
        R"({"user": {"money": 1.5}})",
        R"({"user": {"showTut": 1}})",
        R"({"user": {"lastTimeLogOut": "2026-13-45T00:00:00"}})",
        R"({"user": {"levelWinRateDataMap": {"one": {}}}})",
        R"({"setting": {"soundVolume": "loud"}})",
        R"({"gameplay": {"fruits": {}}})",
        WithFruits("7"),
        "{\"user\": {\"name\": \"\xff\xfe\"}}",
        R"({"user": {"name": "\)",
        std::string(200'000, '['),
    };
    for (const std::string& text : texts)
        EXPECT_THROW(ReadSaveText(text), std::runtime_error) << text.substr(0, 80);
}

TEST_F(SaveTextTest, DeepNestingInAnUnknownMemberIsSkipped) {
    const std::string nest = std::string(200'000, '[') + std::string(200'000, ']');
    EXPECT_EQ(Read(R"({"junk":)" + nest + R"(,"user":{"money":4}})").user.money, 4);
}

TEST_F(SaveTextTest, FruitsThatNoBoxCouldHoldAreSkipped) {
    for (const std::string value : {"1e39", "-1e999", "\"NaN\"", "\"-Infinity\"", "null", "3e20"}) {
        const GameData data = Read(WithFruits(R"({"level":1,"posX":)" + value + R"(},null,{"level":2})"));
        ASSERT_EQ(data.gameplay.fruits.size(), 1u) << value;
        EXPECT_EQ(data.gameplay.fruits[0].level, 2);
    }
    std::string crowd = "{}";
    for (int i = 0; i < 20'000; ++i) crowd += R"(,{"level":1})";
    EXPECT_LT(Read(WithFruits(crowd)).gameplay.fruits.size(), 1000u);
}

TEST_F(SaveTextTest, WhateverIsInMemoryIsWrittenReadably) {
    GameData data;
    data.user.money = 12;
    data.user.name = "bad \xff byte";

    data.gameplay.fruits.emplace_back(1, Vec3(NAN, INFINITY), Quaternion());

    const GameData read = Read(WriteSaveText(data));
    EXPECT_EQ(read.user.money, 12);
    EXPECT_THAT(read.gameplay.fruits, testing::IsEmpty());
}

}  // namespace
}  // namespace fenwold
