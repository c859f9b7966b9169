/*
 * Follows a game from restoring the stored box through the warning and the loss to the offer to
 * continue, the game over and the way home. Most cases set fruits directly and then report a
 * landing, since that is when the controller looks at the height of the pile. Others compare the
 * box in memory with the save on disk, pausing or leaving at awkward moments to see which of the
 * two is kept.
 */
#include "game/box/gameplay_controller.h"

#include "engine/physics/rigidbody_2d.h"
#include "game/box/fruit_anim.h"
#include "game/box/warning_line.h"
#include "game/game_manager.h"
#include "game/ui/popup_game_over.h"
#include "support/box_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

using testing::ElementsAre;

// Three fruits are stored, of which two can be restored: level 99 does not exist. The first is
// turned by 90 degrees, as z and w of 0.7071068 say. The score of 70 lies 20 below the best.
constexpr const char* kStoredGame = R"({"user": {"Level": 4, "showTut": false, "highScore": 90},
    "gameplay": {"isPlaying": true, "score": 70, "fruits": [
        {"level": 5, "posX": -2, "posY": 0.95, "rotZ": 0.7071068, "rotW": 0.7071068},
        {"level": 99, "posY": 3},
        {"level": 2, "posX": 3, "posY": 0.47, "rotW": 1}]}})";

class GameplayControllerTest : public BoxTest {
protected:
    static GameplayController& Game() { return *GameplayController::Instance(); }
    // The count comes from the stored text and not from the game's memory, so it shows what a new
    // start would find.
    std::size_t FruitsOnDisk() const {
        return nlohmann::json::parse(StoredSave())["gameplay"]["fruits"].size();
    }
};

TEST_F(GameplayControllerTest, TheFourthSettledFruitOverTheLineEndsTheGame) {
    StartInGame();
    const float loseY = box::kLineY + Game().warningLine->loseOffset;
    // These three are over the line. The next one lies exactly on it and the last is still
    // falling, so neither counts and the game goes on.
    for (const float x : {-3.0f, -1.5f, 0.0f}) Pin(1, {x, loseY + 0.01f});
    Pin(1, {1.5f, loseY});
    Put(1, {3, loseY + 1})->Fall();
    ReportLanding();
    EXPECT_TRUE(Game().IsPlaying());

    Pin(2, {0, loseY + 1});
    ReportLanding();
    EXPECT_FALSE(Game().IsPlaying());
    DropAt(0);
    // The six were placed by the test; the drop after the end added none.
    EXPECT_EQ(Box().Fruits().size(), 6u);
}

TEST_F(GameplayControllerTest, TheLineShowsAndTheHighFruitsFretWhileThePileIsNearIt) {
    StartInGame();
    const Ref<Fruit> low = Pin(3, {2, 1});
    const Ref<Fruit> high = Pin(3, {0, box::kLineY - 1});
    ReportLanding();
    EXPECT_TRUE(Game().warningLine->Line().ActiveSelf());
    EXPECT_TRUE(high->fruitAnim->IsFretting());
    EXPECT_FALSE(low->fruitAnim->IsFretting());

    // Moving the fruit changes nothing until the next landing is reported.
    high->GetTransform().SetPosition({0, 1});
    ReportLanding();
    EXPECT_FALSE(Game().warningLine->Line().ActiveSelf());
    EXPECT_FALSE(high->fruitAnim->IsFretting());
}

TEST_F(GameplayControllerTest, AFullBoxFreezesAndMayBeContinuedOnce) {
    StartInGame();
    const Ref<Fruit> low = Put(6, {0, 1.2f});
    Overfill();
    Seconds(0.9);
    // The box keeps moving for a while after the loss and is frozen between 0.9 and 1.9 seconds,
    // before the offer appears.
    EXPECT_TRUE(low->rb->Simulated());
    Seconds(1);
    EXPECT_FALSE(low->rb->Simulated());
    EXPECT_FALSE(IsShowing(UiPanelType::PopupContinue));

    Until(UiPanelType::PopupContinue, 1);
    Click("PopupContinue/Continue");
    EXPECT_THAT(Levels(), ElementsAre(6));
    EXPECT_TRUE(low->rb->Simulated());
    // Six seconds outlast the offer, so a countdown left running after the click would show the
    // game over by now.
    Seconds(6);
    EXPECT_TRUE(Game().IsPlaying());
    EXPECT_FALSE(IsShowing(UiPanelType::PopupGameOver));

    // The continue has been used up, so a second full box leads straight to the game over.
    Overfill();
    Until(UiPanelType::PopupGameOver, 3);
    EXPECT_FALSE(IsShowing(UiPanelType::PopupContinue));
    const auto forAFullBox = testing::HasSubstr("boxfull");
    EXPECT_THAT(SentEvents("zephrin_level_lose"), ElementsAre(forAFullBox, forAFullBox));
}

TEST_F(GameplayControllerTest, OnlyPassingTheHighScoreBeatsItAndTheScoreNeverWraps) {
    StoreSave(kStoredGame);
    StartUntil(UiPanelType::PlayScreen);
    // This makes 90, which equals the high score and does not beat it.
    Game().AddScore(20);
    EXPECT_FALSE(Save().gameplay.isNewHighScore);

    // Adding the largest int to 90 would overflow, so the sum stops at INT32_MAX.
    Game().AddScore(INT32_MAX);
    EXPECT_TRUE(Save().gameplay.isNewHighScore);
    EXPECT_EQ(Save().gameplay.score, INT32_MAX);
    EXPECT_EQ(Save().user.highScore, INT32_MAX);
}

TEST_F(GameplayControllerTest, APauseAtAnyMomentOfTheLoadKeepsTheStoredBox) {
    StoreSave(kStoredGame);
    Start();
    while (!IsShowing(UiPanelType::PlayScreen)) {
        engine->SetPaused(true);
        // Until the play screen shows, the file must keep its three fruits. A save of the
        // half-loaded box would hold fewer.
        ASSERT_EQ(FruitsOnDisk(), 3u);
        engine->SetPaused(false);
        Frames();
    }

    ASSERT_THAT(Levels(), ElementsAre(5, 2));
    EXPECT_EQ(PositionOf(Box().Fruits()[0]), Vec3(-2, 0.95f));
    EXPECT_NEAR(Box().Fruits()[0]->GetTransform().Angle(), 90, 0.01);
    engine->SetFocused(false);
    // Now that the box is loaded a save writes what is really in it, and the unknown level 99 is
    // gone.
    EXPECT_EQ(FruitsOnDisk(), 2u);
}

TEST_F(GameplayControllerTest, WhoeverSavesStoresTheBoxWithItsScore) {
    StartInGame();
    Put(2, {-1, 1});
    Put(2, {-1, 3});
    Seconds(1);
    // Two fruits of level 2 score 6 and leave one of level 3, so score and fruits on disk must
    // both be from after the merge.
    ASSERT_EQ(Save().gameplay.score, 6);

    // The settings popup saves at a toggle, and the game manager at a pause, each without the box save.
    Click("PlayScreen/ShowSetting");
    Until(UiPanelType::PopupSetting);
    Click("PopupSetting/Toggle.Sound");
    const nlohmann::json stored = nlohmann::json::parse(StoredSave())["gameplay"];
    EXPECT_EQ(stored["score"], 6);
    ASSERT_EQ(stored["fruits"].size(), 1u);
    EXPECT_EQ(stored["fruits"][0]["level"], 3);
}

TEST_F(GameplayControllerTest, AStoredFruitOutsideTheBoxIsNotRestored) {
    StoreSave(R"({"user": {"Level": 2, "showTut": false}, "gameplay": {"isPlaying": true, "fruits": [
        {"level": 1, "posX": 11, "posY": 2}, {"level": 2, "posX": 3, "posY": 2}, {"level": 3, "posY": -9}]}})");
    StartUntil(UiPanelType::PlayScreen);
    // x = 11 lies beyond the walls and y = -9 below the floor, so the fruit between them in the
    // list is the one restored.
    EXPECT_THAT(Levels(), ElementsAre(2));
}

TEST_F(GameplayControllerTest, APauseOnTheWayOutDoesNotStoreTheEndedBox) {
    for (const bool replays : {false, true}) {
        StoreSave(kStoredGame);
        StartUntil(UiPanelType::PlayScreen);
        if (replays) {
            Overfill();
            Until(UiPanelType::PopupGameOver);
            PopupGameOver::Instance()->Replay();
        } else {
            GameManager::Instance()->LoadHome();
        }
        // The scene is on its way out here, and its fruits may still exist, yet this save must not
        // bring them back.
        engine->SetPaused(true);
        EXPECT_EQ(FruitsOnDisk(), 0u) << replays;
    }
}

TEST_F(GameplayControllerTest, AGameThatIsLeftOpensNoPopupAndScoresNoMore) {
    // Before the freeze, just before the offer, and just before the offer runs out.
    for (const double seconds : {0.5, 1.95, 6.95}) {
        StartInGame();
        Overfill();
        Seconds(seconds);
        // An offer that is already open may stay for a while on the way home, but one that was not
        // open must not appear.
        const bool wasOffered = IsShowing(UiPanelType::PopupContinue);
        GameManager::Instance()->LoadHome();
        // The game has been left, so these points are dropped and the high score stays 0.
        Game().AddScore(5);
        // 600 frames give the timers of the ended game time to run out if they were still alive.
        for (int frame = 0; frame < 600; ++frame) {
            Frames();
            ASSERT_FALSE(IsShowing(UiPanelType::PopupGameOver)) << seconds;
            ASSERT_TRUE(wasOffered || !IsShowing(UiPanelType::PopupContinue)) << seconds;
        }
        EXPECT_FALSE(IsShowing(UiPanelType::PopupContinue));
        EXPECT_EQ(Save().user.highScore, 0);
    }
}

}  // namespace
}  // namespace fenwold
