#include "ads/ad_manager.h"
#include "engine/core/game_time.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/box/gameplay_controller.h"
#include "game/ui/play_screen.h"
#include "game/ui/popup_continue.h"
#include "game/ui/popup_game_over.h"
#include "game/ui/popup_setting.h"
#include "support/box_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

class PlayPanelsTest : public BoxTest {
protected:
    void LoseUntil(UiPanelType popup) {
        Overfill();
        Until(popup);
    }
};

TEST_F(PlayPanelsTest, TheTutorialCountsOnlyOnceItsLastPressHasAimedTheFirstFruit) {
    StartUntil(UiPanelType::PopupTutorial);
    DropAt(0);
    StartUntil(UiPanelType::PopupTutorial);
    DropAt(0);
    DropAt(0);
    EXPECT_TRUE(Box().Fruits().empty());
    EXPECT_TRUE(Save().user.showTut);

    DropAt(0);
    EXPECT_FALSE(IsShowing(UiPanelType::PopupTutorial));
    EXPECT_FALSE(Save().user.showTut);
    EXPECT_THAT(Levels(), testing::ElementsAre(1));
    Seconds(0.5);
    EXPECT_EQ(Claw().CurrentFruit()->Level(), 1);
}

TEST_F(PlayPanelsTest, TheOfferCountsDownOnGameTimeAndThenShowsTheBox) {
    StartInGame();
    LoseUntil(UiPanelType::PopupContinue);
    const Ref<PopupContinue> offer = PopupContinue::Instance();
    EXPECT_EQ(offer->timerText->GetText(), "5");
    Seconds(2);
    Time::SetTimeScale(0);
    Seconds(10);
    EXPECT_EQ(offer->timerText->GetText(), "3");
    EXPECT_NEAR(offer->timer->fillAmount, 0.5, 0.1);

    Time::SetTimeScale(1);
    Until(UiPanelType::PopupGameOver, 4);
    EXPECT_FALSE(IsShowing(UiPanelType::PopupContinue));
    EXPECT_EQ(PopupGameOver::Instance()->image->picture.Size(), (Vec2{512, 512}));
}

TEST_F(PlayPanelsTest, ALateContinueCountsUnlessTheGameHasBeenLeft) {
    for (const bool leaves : {false, true}) {
        StartInGame();
        LoseUntil(UiPanelType::PopupContinue);
        const Ref<PopupContinue> offer = PopupContinue::Instance();
        Until(UiPanelType::PopupGameOver);
        if (leaves) Click("PopupGameOver/Replay");

        // With ads off, the reward comes with the request.
        offer->Continue();
        EXPECT_EQ(Box().Fruits().empty(), !leaves);
        Seconds(0.15);
        EXPECT_EQ(GameplayController::Instance()->IsPlaying(), !leaves);
        EXPECT_FALSE(IsShowing(UiPanelType::PopupGameOver));
    }
}

TEST_F(PlayPanelsTest, AVideoThatPaysDuringTheNextGameDoesNotContinueThatOne) {
    StoreServices(R"({"appOpen": "no_fill", "rewarded": "display_fails",
                      "remoteConfig": {"DisableAdPlacements": ["BreakAds", "EndLevel"]}})");
    StartInGame();
    LoseUntil(UiPanelType::PopupContinue);
    Click("PopupContinue/Continue");
    const Action lateReward = AdManager::Instance()->onGetRewardedAds;
    ASSERT_TRUE(lateReward);
    Until(UiPanelType::PopupGameOver);
    Click("PopupGameOver/Replay");
    Until(UiPanelType::PlayScreen);

    Pin(1, {0, box::kLineY});
    lateReward();
    EXPECT_THAT(Levels(), testing::ElementsAre(1));
}

TEST_F(PlayPanelsTest, HomeRightAfterAContinueStopsTheGameAndReportsOneQuit) {
    StartInGame();
    LoseUntil(UiPanelType::PopupContinue);
    Click("PopupContinue/Continue");
    PopupSetting::Show(true);
    const Ref<PopupSetting> settings = PopupSetting::Instance();
    settings->GoHome();
    settings->GoHome();
    Seconds(0.1);

    EXPECT_FALSE(GameplayController::Instance()->IsPlaying());
    EXPECT_THAT(SentEvents("zephrin_level_lose"),
                testing::ElementsAre(testing::HasSubstr("boxfull"), testing::HasSubstr("quit")));
}

TEST_F(PlayPanelsTest, TheRewardIsATenthOfTheScoreWithABonusForAGoodHighScore) {
    struct Case {
        int score;
        bool isNewHighScore;
        std::string reward;
    };
    StartInGame();
    for (const Case& c : {Case{1234, true, "623"}, Case{1000, true, "100"}, Case{15000, false, "1,500"},
                          Case{9, false, "0"}}) {
        Save().gameplay.score = c.score;
        Save().gameplay.isNewHighScore = c.isNewHighScore;
        PopupGameOver::Show({});
        const PopupGameOver& popup = *PopupGameOver::Instance();
        EXPECT_EQ(popup.rewardText->GetText(), c.reward);
        EXPECT_EQ(popup.newHighScore->ActiveSelf(), c.isNewHighScore);
        EXPECT_EQ(popup.scoreTitle->ActiveSelf(), !c.isNewHighScore);
    }
}

TEST_F(PlayPanelsTest, ReplayPaysOnceAndStartsOneEmptyGameHoweverOftenItIsTapped) {
    StartInGame();
    GameplayController::Instance()->AddScore(300);
    LoseUntil(UiPanelType::PopupGameOver);
    const Ref<PopupGameOver> popup = PopupGameOver::Instance();
    popup->Replay();
    popup->Replay();
    Seconds(0.2);
    popup->GoHome();
    Until(UiPanelType::PlayScreen);

    EXPECT_EQ(Save().user.money, 30);
    EXPECT_EQ(Save().user.Level(), 2);
    EXPECT_TRUE(Save().gameplay.isPlaying);
    EXPECT_TRUE(Box().Fruits().empty());
    EXPECT_EQ(PlayScreen::Instance()->score->GetText(), "0");
    EXPECT_EQ(PlayScreen::Instance()->highScore->GetText(), "300");
}

}  // namespace
}  // namespace fenwold
