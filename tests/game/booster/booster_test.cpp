/*
 * Exercises the four boosters in a running game, from the question whether one is usable to its
 * effect on fruits, score, stock and camera. A tap mode marks its targets, hides the button row
 * and the claw, and waits for a tap; the stock is charged when the booster acts, not when the mode
 * starts. Several cases cut that path short with a merge, a popup, a game over, a late video
 * reward or the end of the app, and then check what was paid and what was saved.
 */
#include "ads/ad_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/renderer.h"
#include "game/booster/booster_button.h"
#include "game/booster/booster_button_layout.h"
#include "game/booster/booster_controller.h"
#include "game/booster/popup_use_booster.h"
#include "game/box/gameplay_controller.h"
#include "game/game_manager.h"
#include "game/ui/play_screen.h"
#include "support/box_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;

class BoosterTest : public BoxTest {
protected:
    BoosterTest() { StartInGame(); }

    static BoosterController& Boosters() { return *BoosterController::Instance(); }
    static int Stock(BoosterType type) { return Save().user.boosterQuantityMap.at(type); }
    static bool IsMarked(const Ref<Fruit>& fruit) { return fruit->targetIndicator->ActiveSelf(); }
    static bool RowShows() { return PlayScreen::Instance()->buttons->ActiveSelf(); }
    // The claw's visibility is told by its sorting order, unlike that of the row above, which is
    // switched active or inactive.
    static bool ClawShows() { return Claw().sortingGroup->sortingOrder == FruitSpawner::kShownOrder; }
};

TEST_F(BoosterTest, EachSaysWhetherItHasAnythingToActOn) {
    const auto usable = [] {
        std::vector<bool> answers;
        std::string message;
        for (const BoosterType type : kBoosterTypes)
            answers.push_back(Boosters().CanUseBooster(type, message));
        return answers;
    };
    // The answers stand in the order of kBoosterTypes. An empty box gives no booster a target, a
    // fruit of the top level 10 serves the second and fourth, a level 3 adds the third, and a
    // level 2 the first.
    EXPECT_THAT(usable(), ElementsAre(false, false, false, false));
    Pin(10, {0, 3});
    EXPECT_THAT(usable(), ElementsAre(false, true, false, true));
    Pin(3, {0, 7});
    EXPECT_THAT(usable(), ElementsAre(false, true, true, true));
    Pin(2, {3, 7});
    EXPECT_THAT(usable(), ElementsAre(true, true, true, true));
}

TEST_F(BoosterTest, ThePickingTapDropsNothingAndAMissKeepsTheMode) {
    const Ref<Fruit> top = Put(10, {-2, 2.17f});
    const Ref<Fruit> lime = Put(3, {3, 0.61f});
    Boosters().StartUpgradeOneFruit();
    // A second mode asked for while one is running is ignored: the tap on the lime upgrades it,
    // and the stock of RemoveOneFruit stays at 1.
    Boosters().StartRemoveOneFruit();
    Tap(PlaceOf({0, 8}));
    // Level 10 has no level above it, so this fruit is no target for the upgrade and the tap
    // counts as a miss, like the one at empty space before it.
    Tap(PlaceOf(PositionOf(top)));
    EXPECT_THAT(Levels(), ElementsAre(10, 3));
    EXPECT_FALSE(IsMarked(top));
    EXPECT_TRUE(IsMarked(lime));
    EXPECT_FALSE(RowShows());

    // Whichever of the two is updated first.
    Claw().SetEnabled(false);
    Claw().SetEnabled(true);
    Tap(PlaceOf(PositionOf(lime)));
    // A third fruit here would be the claw's, dropped by the same tap that picked the lime.
    EXPECT_THAT(Levels(), ElementsAre(10, 4));
    // Upgrading a level 3 scores 12, as much as merging two of them.
    EXPECT_EQ(Save().gameplay.score, 12);
    EXPECT_EQ(Stock(BoosterType::UpgradeOneFruit), 0);
    EXPECT_EQ(Stock(BoosterType::RemoveOneFruit), 1);
    EXPECT_TRUE(RowShows());
}

TEST_F(BoosterTest, APressOnAPopupPicksNoFruitBehindIt) {
    const Ref<Fruit> fruit = Put(8, {0, 1.61f});
    Boosters().StartRemoveOneFruit();
    Click("PlayScreen/ShowSetting");
    Until(UiPanelType::PopupSetting);
    // The popup lies between the finger and the fruit, so the running remove mode must not receive
    // this press.
    Press(PlaceOf(PositionOf(fruit)));
    EXPECT_THAT(Levels(), ElementsAre(8));
}

TEST_F(BoosterTest, ATapModeGivesUpForFreeWhenItsLastTargetMergesAway) {
    Put(9, {-1.8f, 2});
    Put(9, {1.8f, 2});
    Boosters().StartUpgradeOneFruit();
    Frames(2);

    // The two level 9 fruits become one of level 10, which cannot be upgraded. With no target left
    // the mode ends by itself, and the stock keeps its 1 because nothing was upgraded.
    EXPECT_FALSE(Boosters().IsUsingBooster());
    EXPECT_EQ(Stock(BoosterType::UpgradeOneFruit), 1);
    EXPECT_TRUE(RowShows());
    DropAt(3);
    // The count of two is the merged fruit and the one just dropped, which shows that the claw
    // takes taps again.
    EXPECT_EQ(Box().Fruits().size(), 2u);
}

TEST_F(BoosterTest, ATapModePaidByVideoWaitsThroughAGameOverForTheContinue) {
    // With an empty stock the popup is left through its video button, so the mode below is already
    // paid for and must not be lost.
    Save().user.boosterQuantityMap[BoosterType::RemoveOneFruit] = 0;
    const Ref<Fruit> fruit = Put(3, {0, 0.61f});
    Click("PlayScreen/Use.RemoveOneFruit");
    Until(UiPanelType::PopupUseBooster);
    Click("PopupUseBooster/UseAds");
    Seconds(0.5);
    ASSERT_TRUE(IsMarked(fruit));

    Overfill();
    Seconds(0.5);
    // The game over suspends the mode without ending it: the marks go and taps do nothing, yet the
    // booster still counts as in use.
    EXPECT_TRUE(Boosters().IsUsingBooster());
    EXPECT_FALSE(IsMarked(fruit));
    Tap(PlaceOf(PositionOf(fruit)));
    // The five are the marked fruit and the four that filled the box.
    EXPECT_EQ(Box().Fruits().size(), 5u);
    Click("PlayScreen/Use.Shake");
    EXPECT_FALSE(IsShowing(UiPanelType::PopupUseBooster));

    Until(UiPanelType::PopupContinue, 3);
    Click("PopupContinue/Continue");
    Seconds(0.5);
    EXPECT_TRUE(IsMarked(fruit));
    EXPECT_FALSE(RowShows());
    EXPECT_FALSE(ClawShows());
    Tap(PlaceOf(PositionOf(fruit)));
    // The continue has cleared the overfilling fruits, so this tap removes the last one in the
    // box.
    EXPECT_THAT(Levels(), testing::IsEmpty());
    EXPECT_FALSE(Boosters().IsUsingBooster());
    // The video paid for this use, so the stock stays at 0 and does not go below it.
    EXPECT_EQ(Stock(BoosterType::RemoveOneFruit), 0);
    EXPECT_TRUE(RowShows());
    EXPECT_TRUE(ClawShows());
}

TEST_F(BoosterTest, AVideoThatPaysDuringTheNextGameStartsNoBoosterThere) {
    StoreServices(R"({"appOpen": "no_fill", "rewarded": "display_fails",
                      "remoteConfig": {"DisableAdPlacements": ["BreakAds"]}})");
    StartInGame();
    Put(1, {0, 0.35f});
    Click("PlayScreen/Use.RemoveSmallFruit");
    Until(UiPanelType::PopupUseBooster);
    PopupUseBooster::Instance()->UseAds();
    // A copy of the reward callback is kept here so that it can be run after the game it belongs
    // to has been replaced.
    const Action lateReward = AdManager::Instance()->onGetRewardedAds;
    ASSERT_TRUE(lateReward);
    GameManager::Instance()->LoadGameplay(false);
    Until(UiPanelType::PlayScreen);

    Put(1, {0, 0.35f});
    lateReward();
    Frames();
    // The small fruit is there as bait: had the late reward started its booster in this game, the
    // list would be empty.
    EXPECT_THAT(Levels(), ElementsAre(1));
    EXPECT_FALSE(IsShowing(UiPanelType::PopupUseBooster));
}

TEST_F(BoosterTest, TheShakeStirsAPileAndSpillsNothing) {
    for (int drop = 0; drop < 70; ++drop) {
        // Multiplying by 5 modulo 8 visits each of eight columns once in eight drops: 0, 5, 2, 7,
        // 4, 1, 6, 3, which puts x at -3.5, 1.5, -1.5, 3.5 and so on. The pile grows evenly
        // instead of as a tower.
        DropAt(static_cast<float>(drop * 5 % 8) - 3.5f);
        Seconds(0.6);
    }
    Seconds(3);
    std::vector<std::pair<Ref<Fruit>, Vec3>> before;
    for (const Ref<Fruit>& fruit : Box().Fruits()) before.emplace_back(fruit, PositionOf(fruit));

    Boosters().Shake();
    Seconds(1.5);
    // While the shake runs the view is widened from 9.6 to 11.52, and by the end of the test it is
    // back.
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 9.6f * 1.2f);
    DropAt(0);
    // The claw still holds its fruit, so the drop asked for during the shake was refused.
    EXPECT_TRUE(Claw().CurrentFruit());
    Seconds(3);

    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 9.6f);
    EXPECT_EQ(Stock(BoosterType::Shake), 0);
    // A fruit counts as stirred if it moved more than 0.7 units or is gone from play, as after a
    // merge, since its old place then says nothing.
    const auto stirred = std::ranges::count_if(before, [](const auto& was) {
        return !was.first->IsActiveAndEnabled() || (PositionOf(was.first) - was.second).Length() > 0.7f;
    });
    EXPECT_GT(stirred, std::ssize(before) / 2);
    for (const Ref<Fruit>& fruit : Box().Fruits()) {
        EXPECT_LT(std::abs(PositionOf(fruit).x), box::kWidth / 2);
        EXPECT_GT(PositionOf(fruit).y, 0);
    }
}

TEST_F(BoosterTest, HoweverHardAFruitIsTossedItRisesOnlyALittle) {
    const Ref<Fruit> fruit = Put(1, {0, box::kLineY});
    fruit->rb->SetVelocity({0, 30});
    Seconds(0.4);
    // A launch at 30 units a second must leave the fruit between 1 and 2 units above its start
    // after 0.4 seconds, so its rise is held back.
    EXPECT_NEAR(PositionOf(fruit).y, box::kLineY + 1.5f, 0.5f);
}

TEST_F(BoosterTest, AShakeCutShortGainsNothingHoweverTheGameEnds) {
    // As a phone does it: the pause saves, and then the system ends the app with no word.
    const auto pauseThenKill = [this] {
        engine->SetPaused(true);
        const std::string onDisk = Files::Read(DataPath("prefs.json"));
        // Quitting saves once more, so the file as the pause left it is read before and put back
        // after. The next start then sees what a killed app would have left.
        Quit();
        Files::Replace(DataPath("prefs.json"), onDisk);
    };
    for (const bool kills : {false, true}) {
        SCOPED_TRACE(kills ? "killed after a pause" : "quit");
        StoreSave(R"({"user": {"Level": 3, "showTut": false, "highScore": 40},
            "gameplay": {"isPlaying": true, "score": 36, "fruits": [
                {"level": 1, "posX": -3, "posY": 0.35, "rotW": 1}, {"level": 2, "posX": -1, "posY": 0.47, "rotW": 1},
                {"level": 3, "posX": 1, "posY": 0.61, "rotW": 1}, {"level": 4, "posX": 3, "posY": 0.77, "rotW": 1}]}})");
        // Each round starts from what the last one left on disk, so a gain that slipped into the
        // save would show in the checks at the top of the next round.
        for (int round = 0; round < 3; ++round) {
            StartUntil(UiPanelType::PlayScreen);
            ASSERT_THAT(Levels(), ElementsAre(1, 2, 3, 4));
            EXPECT_EQ(Save().gameplay.score, 36);
            EXPECT_EQ(Save().user.highScore, 40);
            EXPECT_FALSE(Save().gameplay.isNewHighScore);
            EXPECT_EQ(Stock(BoosterType::Shake), 1);

            Click("PlayScreen/Use.Shake");
            Until(UiPanelType::PopupUseBooster);
            Click("PopupUseBooster/Use");
            // Two fruits that meet during the shake, and score past the best.
            Put(6, {-1, 6});
            Put(6, {-1, 8.5f});
            Seconds(1.8);
            ASSERT_TRUE(Boosters().IsShaking());
            // Two fruits of level 6 score 42, which takes 36 to 78 and past the best of 40. The
            // next start must find 36 and 40 again.
            ASSERT_EQ(Save().gameplay.score, 36 + 42);
            // Lifting the fruits makes positions saved in mid-shake easy to tell from the stored
            // ones, which lie below 1.
            for (const Ref<Fruit>& fruit : Box().Fruits()) fruit->GetTransform().Translate({0, box::kLineY});
            if (kills) pauseThenKill();
        }
        StartUntil(UiPanelType::PlayScreen);
        EXPECT_THAT(Levels(), ElementsAre(1, 2, 3, 4));
        for (const Ref<Fruit>& fruit : Box().Fruits()) EXPECT_LT(PositionOf(fruit).y, 1);
        EXPECT_TRUE(GameplayController::Instance()->IsPlaying());
    }
}

TEST_F(BoosterTest, DuringAWarningTheButtonsPulseInTurn) {
    const auto pulsing = [] {
        std::vector<bool> buttons;
        for (const Ref<BoosterButton>& button : PlayScreen::Instance()->boosterButtonLayout->buttons) {
            buttons.push_back(button->GetTransform().localScale.x > 1);
        }
        return buttons;
    };
    // A fruit one unit under the line is high enough for the warning without ending the game.
    const Ref<Fruit> high = Pin(3, {0, box::kLineY - 1});
    ReportLanding();
    Seconds(1);
    ReportLanding();
    Seconds(0.3);
    EXPECT_THAT(pulsing(), ElementsAre(false, true, false, false));
    Seconds(3);
    EXPECT_THAT(pulsing(), ElementsAre(true, false, false, false));

    Box().RemoveFruit(*high, false);
    // The warning is judged when a landing is reported, so removing the fruit needs this report
    // before the pulsing stops.
    ReportLanding();
    Seconds(1);
    EXPECT_THAT(pulsing(), testing::Each(false));
}

}  // namespace
}  // namespace fenwold
