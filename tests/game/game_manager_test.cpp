/*
 * Takes the game manager through starts, scene changes, pauses and quits, and compares the save in
 * memory with the document on disk. A start reads the stored text, sets it aside if it cannot be
 * read, and then resumes an unfinished game or begins a new one. Money, booster stock and win
 * rates are checked together with the analytics events they send. Tests store their save before
 * the start, since that is when it is read.
 */
#include "game/game_manager.h"

#include "engine/core/preferences.h"
#include "engine/core/screen.h"
#include "engine/ui/text.h"
#include "game/config/reward.h"
#include "game/data/save_text.h"
#include "game/ui/play_screen.h"
#include "studio/events/event_global_manager.h"
#include "support/game_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GameManagerTest : public GameTest {
protected:
    static GameManager& Gm() { return *GameManager::Instance(); }
    // Reads the document on disk, where Save() gives the one in memory; value() throws if the text
    // does not parse.
    GameData Stored() const { return ReadSaveText(StoredSave()).value(); }
};

TEST_F(GameManagerTest, AFirstStartSavesADocumentAndBeginsLevelOne) {
    Start();
    // The first save is written before the first level begins, hence level 0 here and 1 once the
    // play screen shows.
    EXPECT_EQ(Stored().user.Level(), 0);
    Until(UiPanelType::PlayScreen);

    EXPECT_EQ(Save().user.Level(), 1);
    EXPECT_TRUE(Save().gameplay.isPlaying);
    EXPECT_EQ(Save().user.boosterQuantityMap.size(), 4u);
    EXPECT_THAT(SentEvents("zephrin_level_start"), ElementsAre(HasSubstr(R"("level":1,)")));
}

TEST_F(GameManagerTest, AnUnfinishedGameIsResumedUntilThePlayerGoesHome) {
    StoreSave(R"({"user": {"Level": 4, "showTut": false},
                  "gameplay": {"isPlaying": true, "score": 70, "fruits": [{"level": 3, "posY": 1}]}})");
    StartUntil(UiPanelType::PlayScreen);
    EXPECT_EQ(Save().user.Level(), 4);
    EXPECT_EQ(PlayScreen::Instance()->score->GetText(), "70");
    // Resuming is no new start, so the level stays at 4 and no event is sent.
    EXPECT_THAT(SentEvents("zephrin_level_start"), IsEmpty());

    Gm().LoadHome();
    EXPECT_FALSE(Save().gameplay.isPlaying);
    StartUntil(UiPanelType::MainScreen);
    // Going home gives up the fruits but keeps the last score, which is cleared when the next game
    // starts.
    EXPECT_THAT(Save().gameplay.fruits, IsEmpty());
    EXPECT_EQ(Save().gameplay.score, 70);

    Gm().LoadGameplay(true);
    Until(UiPanelType::PlayScreen);
    EXPECT_EQ(Save().user.Level(), 5);
    EXPECT_EQ(PlayScreen::Instance()->score->GetText(), "0");
}

TEST_F(GameManagerTest, TappingStartAgainStartsOneGame) {
    StartAtHome();
    for (int tap = 0; tap < 10; ++tap) Click("MainScreen/StartGame");
    Until(UiPanelType::PlayScreen);
    Seconds(2);
    // Ten taps raise the level from 1 to 2 once, so those after the first start nothing.
    EXPECT_EQ(Save().user.Level(), 2);
    EXPECT_EQ(SentEvents("zephrin_level_start").size(), 1u);
}

TEST_F(GameManagerTest, AnUnreadableSaveIsKeptAsideAndANewGameStarts) {
    const std::string text = R"({"user": {"Level": 9, "money": "plenty"}})";
    StoreSave(text);
    StartUntil(UiPanelType::PlayScreen);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("money is not a whole number")));
    EXPECT_EQ(Save().user.Level(), 1);

    Restart();
    // A number under the key that should hold text is unreadable too. The first name for set-aside
    // saves is taken, so this one gets the suffix 2 and the earlier text survives.
    Preferences::SetInt("GameData", 7);
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GameData.unreadable.2")));
    EXPECT_EQ(Preferences::GetString("GameData.unreadable"), text);
    EXPECT_EQ(Preferences::GetInt("GameData.unreadable.2"), 7);
}

TEST_F(GameManagerTest, NoStoredNumberBreaksTheGame) {
    // The extremes would overflow when one is added or subtracted, and -1 stands for negative
    // counts.
    for (const int number : {INT_MIN, -1, INT_MAX}) {
        SCOPED_TRACE(number);
        GameData data;
        UserData& user = data.user;
        user.showTut = false;
        user.SetLevel(number);
        for (int* member :
             {&user.challengeLevel, &user.money, &user.score, &user.highScore, &user.luckyWheelProgress,
              &user.dailyRewardClaimedCount, &user.totalScoreOffset, &user.currentPetLevel,
              &user.boosterQuantityMap[BoosterType::Shake], &data.gameplay.score}) {
            *member = number;
        }
        data.setting.soundVolume = data.setting.musicVolume = static_cast<float>(number);
        user.lastFreeSpinTime = user.lastTimeLogOut = DateTime(9999, 12, 31, 23, 59, 59);
        data.gameplay.isPlaying = true;
        // The fruits have a level at the extreme, level 0, and a valid level far outside the box
        // with a rotation of zero length.
        data.gameplay.fruits = {{number, {}, {}}, {0, {}, {}}, {2, {900, -900}, {0, 0, 0, 0}}};
        StoreSave(WriteSaveText(data));

        StartUntil(UiPanelType::PlayScreen);
        Seconds(1);
        Gm().LoadHome();
        Until(UiPanelType::MainScreen);
        Seconds(2);
        Gm().LoadGameplay(true);
        Until(UiPanelType::PlayScreen);
        // The resumed game leaves the level alone and the new one adds 1, except at INT_MAX, where
        // it stays.
        EXPECT_EQ(Save().user.Level(), number == INT_MAX ? INT_MAX : number + 1);
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(GameManagerTest, LeavingSavesAndComingBackDoesNot) {
    StartAtHome();
    // The flag says whether the step must bring the disk up to date.
    const std::pair<std::function<void()>, bool> steps[] = {
        {[&] { engine->SetPaused(true); }, true},
        {[&] { engine->SetPaused(false); }, false},
        {[&] { engine->SetFocused(false); }, true},
        {[&] { engine->SetFocused(true); }, false},
        {[&] { Quit(); }, true},
    };
    for (const auto& [step, saves] : steps) {
        // Moving the clock and adding a coin makes memory differ from disk before each step. The
        // coin alone does not save, or the steps marked false would fail.
        Device::MoveClock(60);
        Gm().AddMoney(1, "Test");
        // Both values are taken before the step, because quitting leaves no game to ask.
        const int money = Save().user.money;
        const DateTime now = DateTime::Now();
        step();
        if (!engine) Restart();
        EXPECT_EQ(Stored().user.money == money, saves) << money;
        EXPECT_EQ(Stored().user.lastTimeLogOut == now, saves) << money;
    }
}

TEST_F(GameManagerTest, CoinsAreEarnedSpentAndAnnounced) {
    StartAtHome();
    std::vector<bool> news;
    EventGlobalManager::Instance()->OnMoneyChange.AddListener(
        Delegate<void(bool)>::Unowned([&](bool paid) { news.push_back(paid); }));

    CoinReward(99).ClaimReward("Gift");
    EXPECT_FALSE(Gm().SpendMoney(100, "Pet"));
    EXPECT_EQ(Save().user.money, 99);
    EXPECT_TRUE(Gm().SpendMoney(99, "Pet"));
    EXPECT_EQ(Save().user.money, 0);
    // Earning and a paid purchase announce true, and the refused purchase in between announces
    // false.
    EXPECT_THAT(news, ElementsAre(true, false, true));
    EXPECT_THAT(SentEvents("zephrin_earn_currency"), ElementsAre(AllOf(HasSubstr("gift"), HasSubstr("99"))));
    EXPECT_THAT(SentEvents("zephrin_spend_currency"), ElementsAre(AllOf(HasSubstr("pet"), HasSubstr("99"))));

    Gm().AddMoney(INT_MAX - 1, "Gift");
    // One more than INT_MAX - 1 is the limit, so the rest of the 5 is cut off.
    Gm().AddMoney(5, "Gift");
    EXPECT_EQ(Save().user.money, INT_MAX);
}

TEST_F(GameManagerTest, ABoosterRewardGoesIntoTheStock) {
    StartAtHome();
    BoosterReward(BoosterType::Shake, 2).ClaimReward("Gift");
    // A new save holds one shake, and the reward adds two.
    EXPECT_EQ(Save().user.boosterQuantityMap.at(BoosterType::Shake), 3);
    EXPECT_THAT(SentEvents("zephrin_earn_item"), ElementsAre(AllOf(HasSubstr("shake"), HasSubstr("gift"))));

    BoosterReward(BoosterType::Shake, INT_MAX).ClaimReward("Gift");
    EXPECT_EQ(Save().user.boosterQuantityMap.at(BoosterType::Shake), INT_MAX);
}

TEST_F(GameManagerTest, TheFirstWinRateOfALevelIsReportedOnce) {
    StartAtHome();
    UserData& user = Save().user;
    // Four plays up to the first win give 1 / 4 = 0.25. The second call reports nothing, and the
    // normal level 5 is tracked apart from the challenge level 5.
    user.GetChallengeLevelWinRateData(5).playCount = 4;
    user.GetChallengeLevelWinRateData(5).TryTrackWinRate(5);
    user.GetChallengeLevelWinRateData(5).TryTrackWinRate(5);
    user.GetLevelWinRateData(5).TryTrackWinRate(5);

    EXPECT_THAT(SentEvents("zephrin_first_winrate"),
                ElementsAre(HasSubstr(R"("first_winrate":0.25,"level":5,"mode_play":"challenge")"),
                            HasSubstr(R"("first_winrate":1.0,"level":5,"mode_play":"normal")")));
}

TEST_F(GameManagerTest, HalfResolutionIsHalfTheNativeSizeHoweverOftenApplied) {
    StoreSave(R"({"setting": {"highPerformance": 0, "haptic": false}})");
    Start();
    Frames();
    // Applying the setting again must start from the native 540 by 960; halving the current size
    // would give 135 by 240... and smaller each time.
    EventGlobalManager::Instance()->OnUpdateSetting.Dispatch();
    EXPECT_EQ(Screen::Size(), (Vec2{270, 480}));
    EXPECT_FALSE(Device::HapticsEnabled());

    Save().setting.highPerformance = 1;
    Gm().UpdateSetting();
    EXPECT_EQ(Screen::Size(), (Vec2{540, 960}));
}

}  // namespace
}  // namespace fenwold
