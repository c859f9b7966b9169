// The stress tests are worth only as much as the driver that runs them.

#include "engine/core/game_time.h"
#include "engine/core/preferences.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/box/gameplay_controller.h"
#include "game/data/database.h"
#include "game/data/save_text.h"
#include "game/ui/main_screen.h"
#include "playtest/autoplay.h"
#include "playtest/invariants.h"
#include "stress/stress_test.h"
#include "studio/ui/gui_manager.h"

namespace fenwold::playtest {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public StressTest {
protected:
    // Both files are written before Until runs the game. A test may call this repeatedly, as the
    // new save replaces whatever the last game left.
    void StartInGame() {
        TurnAdsOff();
        StoreSave(R"({"user": {"showTut": false}})");
        Until(UiPanelType::PlayScreen);
    }
};

TEST_P(DriverTest, TheInvariantsNoticeABrokenGame) {
    // Each entry pairs a part of the expected message with the act that provokes it. The acts are
    // plain function pointers, so they capture nothing and reach the game through its globals.
    const std::pair<const char*, void (*)()> kFaults[] = {
        {"coins are negative", [] { Database::data->user.money = -1; }},
        {"not what was earned", [] { ++Database::data->user.money; }},
        {"stock is negative", [] { Database::data->user.boosterQuantityMap[BoosterType::Shake] = -1; }},
        {"left the box",
         [] {
             FruitManager::Instance()->Fruits().front()->GetTransform().SetPosition({20, 1});
         }},
        {"time stays stopped", [] { Time::SetTimeScale(0); }},
        {"input stays locked", [] { GUIManager::Instance()->SetInteractable(false); }},
        {"belongs to a game that was left",
         [] { GUIManager::Instance()->NewPanel(UiPanelType::PopupChallengeInit)->UIPanel::OnAppear(); }},
        {"two screens",
         [] {
             MainScreen::Show();
             // The qualified call runs the base class version and bypasses any override in the
             // panel's own class.
             GUIManager::Instance()->GetPanel(UiPanelType::PlayScreen)->UIPanel::OnAppear();
         }},
        {"two moments of play",
         [] {
             // The points of a merge to come, stored with the box as it stood before the drop.
             GameplayController::Instance()->AddScore(10);
             // Only the copy loses its fruits. The running game keeps its box, so the stored score
             // and the stored fruits no longer belong together.
             GameData stored = *Database::data;
             stored.gameplay.fruits.clear();
             Preferences::SetString(Database::dataKey, WriteSaveText(stored));
         }},
        {"no game that can be read", [] { Preferences::SetString(Database::dataKey, "{"); }},
    };
    for (const auto& [rule, breakIt] : kFaults) {
        StartInGame();
        // Gives the faults a fruit to work on; front() on an empty box would be undefined.
        Drop(driver, 0.5f);
        // New for each fault, so nothing remembered from one game is held against the next.
        Invariants invariants;
        const auto watch = [&] {
            // The comma expression always answers false, so WaitUntil goes on checking for the
            // full six seconds unless a check throws.
            const auto check = [&] { return invariants.Check(), false; };
            driver.WaitUntil(check, 6);
        };
        // The sound game has to pass first. Without this, a rule that always throws would seem to
        // notice the fault.
        watch();
        breakIt();
        EXPECT_THAT(watch, ThrowsMessage<std::runtime_error>(HasSubstr(rule)));
    }
}

TEST_P(DriverTest, ATapOnAPausedGameDoesNotLandLater) {
    StartInGame();
    driver.Game().SetPaused(true);
    Drop(driver, 0.5f);
    driver.Game().SetPaused(false);
    // Time for a tap that was queued during the pause to show itself.
    driver.Wait(1);
    EXPECT_THAT(FruitManager::Instance()->Fruits(), testing::IsEmpty());
}

TEST_P(DriverTest, TheDataFolderIsHeldBeforeAndBetweenStarts) {
    // A second lock on the fixture's folder, which must be refused even though no game has started
    // yet.
    const auto take = [&] { FolderLock second(folder.Path()); };
    EXPECT_THAT(take, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    StartInGame();
    driver.Quit();
    EXPECT_THAT(take, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

INSTANTIATE_TEST_SUITE_P(Seeds, DriverTest, testing::Values(1));

}  // namespace
}  // namespace fenwold::playtest
