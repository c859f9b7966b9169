/*
 * Runs AnalyticManager inside a started game and compares what it leaves behind: analytics events,
 * log lines, preferences and the save. One helper makes a fixed series of calls, which three tests
 * replay with a ready backend, before initialisation and with the backend unavailable. The
 * remaining tests cover the first-win rate, the order in which services start and the handling of
 * the attribution key. Service records outlive a restart of the game within a test, so a test that
 * wants only its own calls has to forget the earlier ones first.
 */
#include "services/analytic_manager.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/preferences.h"
#include "services/game_services.h"
#include "support/game_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

using namespace testing;
using AnalyticManagerTest = GameTest;

// The order and arguments here are tied to the expected list in the wire-form test, which compares
// the events one by one. A call added, removed or moved here needs the same change there.
void CallEveryOperation() {
    AnalyticManager::UpdateLevelReach(9);
    AnalyticManager::SetFirebaseUserProperties("Mood", "Glad");
    AnalyticManager::LogLevelStart(9, GameMode::Normal);
    AnalyticManager::LogLevelLose(9, GameMode::Normal, 12.3456, "BoxFull");
    // No start was logged for this level, yet the win still reports a first-win rate, of 1.0. That
    // makes two events from one call.
    AnalyticManager::LogLevelWin(2, GameMode::Challenge, 65.5);
    AnalyticManager::LogFirstWinRate(0.25, 3, GameMode::Normal);
    AnalyticManager::LogEarnCurrency(Currency::Money, 50, "Lucky Wheel");
    AnalyticManager::LogSpendCurrency(Currency::Money, 20, "Upgrade Pet");
    AnalyticManager::LogEarnItem(BoosterType::Shake, 2, "DailyReward");
    AnalyticManager::LogSpendItem(BoosterType::RemoveOneFruit, 1, "Box");
    AnalyticManager::LogAdButtonClicked("Continue", AdsType::RewardedVideo, AdsStatus::LoadSucceeded);
    AnalyticManager::LogAdShowStart("", AdsType::AppOpen, "MAX", "Net");
    AnalyticManager::LogAdShowCompleted("Inter_Idle", AdsType::Interstitial, "MAX", "Net", 0.25,
                                        TimeSpan::FromSeconds(2));
    AnalyticManager::LogAdRewardReceived("Reward_Continue", AdsType::RewardedVideo, "MAX", "Net");
    AnalyticManager::LogTutorialStart("Intro");
    AnalyticManager::LogTutorialComplete("Intro");
    AnalyticManager::LogEvent("Bare");
    AnalyticManager::LogEvent("Text", "Name", "Kept");
    AnalyticManager::LogEvent("Whole", "Count", 3);
    AnalyticManager::LogEvent("Part", "Value", 0.5f);
    AnalyticManager::TrackSelectContent("A", "B", "C");
}

TEST_F(AnalyticManagerTest, EachOperationReachesTheBackendInItsWireForm) {
    StartAtHome();
    // Start-up sends events of its own, which would otherwise come ahead of the expected ones.
    ForgetServiceRecords();
    CallEveryOperation();

    // Shared opening of the lose and win events. The helper passes no lives, hints or moves, so
    // all three are sent as zero.
    const std::string unused = R"({"lives_used":0,"hints_used":0,"moves_used":0,)";
    const std::string network = R"({"source":"net","platform":"max",)";
    // Texts given to the typed operations arrive in lower case, and times are rounded to three
    // decimals: 12.3456 becomes 12.346. The plain LogEvent and TrackSelectContent calls keep names
    // and values exactly as given, as "Bare" and "Kept" show. Parameter order matters too, because
    // whole strings are compared.
    const std::vector<std::string> expected = {
        R"(zephrin_level_start {"level":9,"mode_play":"normal"})",
        "zephrin_level_lose " + unused +
            R"("reason":"boxfull","time_play":12.346,"level":9,"mode_play":"normal"})",
        "zephrin_level_win " + unused + R"("time_play":65.5,"level":2,"mode_play":"challenge"})",
        R"(zephrin_first_winrate {"first_winrate":1.0,"level":2,"mode_play":"challenge"})",
        R"(zephrin_first_winrate {"first_winrate":0.25,"level":3,"mode_play":"normal"})",
        R"(zephrin_earn_currency {"position":"lucky wheel","volume":50.0,"currency":"money","total":50.0})",
        R"(zephrin_spend_currency {"position":"upgrade pet","volume":20.0,"currency":"money","total":20.0})",
        R"(zephrin_earn_item {"item_id":"shake","volume":2.0,"position":"dailyreward","total":2.0})",
        R"(zephrin_spend_item {"item_id":"removeonefruit","volume":1.0,"position":"box","total":1.0})",
        R"(zephrin_ad_button_clicked {"status":"loadsucceeded","location":"continue","type":"rewardedvideo"})",
        "zephrin_ad_displayed " + network + R"("location":"","type":"appopen"})",
        "zephrin_ad_hidden " + network +
            R"("value":0.25,"duration":2.0,"currency":"USD","location":"inter_idle","type":"interstitial"})",
        "zephrin_ad_reward_received " + network + R"("location":"reward_continue","type":"rewardedvideo"})",
        R"(zephrin_tutorial_start {"tut_id":"intro"})",
        R"(zephrin_tutorial_complete {"time":0.0,"tut_id":"intro"})",
        "Bare {}",
        R"(Text {"Name":"Kept"})",
        R"(Whole {"Count":3})",
        R"(Part {"Value":0.5})",
        R"(select_content {"content_id":"A","product_id":"B","content_type":"C"})",
    };
    EXPECT_THAT(SentEvents(), ElementsAreArray(expected));
    // User properties are recorded apart from events, so the level reach and "Mood" are counted
    // here and do not appear in the list above.
    EXPECT_THAT(ServiceRecords("analytics", "user_property"), SizeIs(2));
    // Log lines keep the original case, unlike the events. Only three samples are checked, since
    // start-up and the other calls log lines as well.
    EXPECT_THAT(
        logLines,
        IsSupersetOf({"Zephrin Log Progress: Level:9 - GameMode:Normal - Status:Start - StatusNote: - "
                      "Duration:0 - MoveUsed:0 - LivesUsed:0 - HintUsed:0",
                      "Zephrin Log Ads: ActionType:ShowStart - AdsType:AppOpen - AdsSDK:Net - "
                      "Platform:MAX - Value:0 - Placement: - Duration:0",
                      "Zephrin Log Tutorial: Id:Intro, ActionType:Complete"}));
    // A time that is not a number is refused with an exception, which the caller has to expect.
    EXPECT_THROW(AnalyticManager::LogLevelWin(1, GameMode::Normal, std::nan("")), std::invalid_argument);
}

// Start alone does not bring the manager to the point where it accepts calls. Until then a call
// must leave no trace at all, neither in the log and records nor in stored totals and win-rate
// data.
TEST_F(AnalyticManagerTest, BeforeInitEveryOperationDoesNothing) {
    Start();
    logLines.clear();
    CallEveryOperation();

    EXPECT_THAT(logLines, IsEmpty());
    EXPECT_THAT(ServiceRecords("analytics"), IsEmpty());
    EXPECT_FALSE(Preferences::HasKey("level_reach") || Preferences::HasKey("Total_Currency_Earn_Money"));
    EXPECT_TRUE(Save().user.levelWinRateDataMap.empty() && Save().user.challengeLevelWinRateDataMap.empty());
}

// The rate is one divided by the number of starts of that level in that mode. It is sent for the
// first win only, and both the count and the fact that it was sent must survive a restart.
TEST_F(AnalyticManagerTest, AWinAtTheThirdTryReportsOneThirdOnceForTheLifeOfTheSave) {
    StartAtHome();
    AnalyticManager::LogLevelStart(4, GameMode::Challenge);
    // This start and the next are decoys. Counting them towards level 4 in Challenge mode would
    // give five tries and a rate of 0.2.
    AnalyticManager::LogLevelStart(4, GameMode::Normal);
    AnalyticManager::LogLevelStart(5, GameMode::Challenge);
    StartUntil(UiPanelType::MainScreen);
    // With the one start before the restart this makes three tries, so the first win below reports
    // 1/3. The second win in the loop must add nothing.
    for (int i = 0; i < 2; ++i) AnalyticManager::LogLevelStart(4, GameMode::Challenge);
    for (int i = 0; i < 2; ++i) AnalyticManager::LogLevelWin(4, GameMode::Challenge, 10);
    StartUntil(UiPanelType::MainScreen);
    // Another win after a restart, which must stay silent too. The Normal win that follows has its
    // own count of one start and reports 1.0.
    AnalyticManager::LogLevelWin(4, GameMode::Challenge, 10);
    AnalyticManager::LogLevelWin(4, GameMode::Normal, 10);

    // The long fraction is one third held as a float and then written out with the digits of a
    // double.
    EXPECT_THAT(SentEvents("zephrin_first_winrate"),
                ElementsAre(EndsWith(R"(:0.3333333432674408,"level":4,"mode_play":"challenge"})"),
                            EndsWith(R"(:1.0,"level":4,"mode_play":"normal"})")));
}

TEST_F(AnalyticManagerTest, WithNoBackendTwoErrorsAreLoggedAndNothingElseStarts) {
    StoreServices(R"({"backend": "unavailable", "appOpen": "no_fill", "banner": "no_fill"})");
    StartAtHome();
    CallEveryOperation();

    // A single failure gives two error entries, the message and then its stack trace.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Could not resolve all Firebase dependencies", StartsWith("  at ")));
    EXPECT_THAT(logLines, Not(Contains(StartsWith("Zephrin"))));
    // The failed dependency check is the last thing asked of analytics, and remote config is not
    // touched. Push registration and attribution do not wait for that check, so they still run.
    EXPECT_THAT(ServiceCalls("analytics"), ElementsAre("check_dependencies"));
    EXPECT_THAT(ServiceCalls("remote_config"), IsEmpty());
    EXPECT_THAT(ServiceCalls("messaging"), ElementsAre("token_registration"));
    EXPECT_THAT(ServiceCalls("attribution"), Contains("start"));
}

TEST_F(AnalyticManagerTest, AReadyBackendStartsTheOtherServicesBeforeTheFirstEvent) {
    StartAtHome();
    std::vector<std::string> calls;
    for (const auto& record : ServiceRecords()) calls.push_back(record["call"]);
    // Finds the first record of a call, or the end of the list if it was never made.
    const auto at = [&](const char* call) { return std::ranges::find(calls, call); };
    // Sorted iterators mean that the first occurrences come in this order. The last element, end()
    // - 1, catches absent calls: a missing one gives end(), which lies behind it and breaks the
    // sorting.
    EXPECT_TRUE(
        std::ranges::is_sorted(std::vector{at("token_registration"), at("start"), at("check_dependencies"),
                                           at("start_ad_revenue"), at("set_defaults"), at("session_timeout"),
                                           at("subscribe"), at("user_id"), at("event"), calls.end() - 1}))
        << PrintToString(calls);
    // 1800 seconds is a session timeout of 30 minutes.
    EXPECT_EQ(ServiceRecords("analytics", "session_timeout").at(0)["params"]["seconds"], 1800);
    EXPECT_THAT(GameServices::Instance()->firebaseMesssageToken, Not(IsEmpty()));
}

TEST_F(AnalyticManagerTest, TheAttributionKeyComesFromTheEnvironmentAndIsNeverWritten) {
    const std::string key = "NotARealKey0123456789x";
    // Both variables have to be set before the game starts, because start-up already initialises
    // attribution once.
    setenv("FENWOLD_ATTRIBUTION_KEY", key.c_str(), 1);
    setenv("FENWOLD_ATTRIBUTION_HOST", "attribution.example", 1);
    StartAtHome();
    // A second initialisation by hand, which is why two "init" records are expected below.
    GameServices::Instance()->InitAppsFlyer();
    // The environment belongs to the whole process, so values left in it would reach later tests.
    unsetenv("FENWOLD_ATTRIBUTION_KEY");
    unsetenv("FENWOLD_ATTRIBUTION_HOST");

    const auto starts = ServiceRecords("attribution", "init");
    ASSERT_THAT(starts, SizeIs(2));
    // The record tells only whether a key was present, so the key itself stays out of the records.
    for (const auto& start : starts) EXPECT_EQ(start["params"]["has_key"], true);
    EXPECT_EQ(ServiceRecords("attribution", "set_host").at(0)["name"], "attribution.example");
    // Quitting first lets the search below cover files that are written on the way out.
    Quit();
    EXPECT_THAT(logLines, Each(Not(HasSubstr(key))));
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_THAT(Files::Read(file.path()), Not(HasSubstr(key))) << file.path();
    }
}

}  // namespace
}  // namespace fenwold
