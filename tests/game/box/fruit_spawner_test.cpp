/*
 * Checks how the claw follows the finger, drops its fruit and refills. A press places the claw at
 * once, a drag moves it with easing, and a release drops the fruit at the claw's current place,
 * not at the finger's. The claw is then empty for a short real-time delay before the previewed
 * fruit arrives and is fitted between the walls.
 */
#include "engine/core/game_time.h"
#include "engine/ui/image.h"
#include "game/config/config_manager.h"
#include "support/box_test.h"

namespace fenwold {
namespace {

class FruitSpawnerTest : public BoxTest {
protected:
    FruitSpawnerTest() { StartInGame(); }

    static float ClawX() { return Claw().GetTransform().Position().x; }
    // The farthest the claw may go from the middle depends on the fruit it holds, so this is asked
    // again after each refill.
    static float Reach() {
        return box::kWidth / 2 - Claw().CurrentFruit()->RightBound() - FruitSpawner::kPositionPadding;
    }
};

TEST_F(FruitSpawnerTest, JumpsUnderThePressEasesAfterTheDragAndDropsFromWhereItIs) {
    Press({0, 0.5f});
    EXPECT_FLOAT_EQ(ClawX(), -Reach());

    const float start = ClawX();
    // The finger moves 2 units from the left edge of the view, so the claw heads for start + 2 and
    // gets to start + 1 in the first frame.
    Move(PlaceOf({-box::kLeastView.x / 2 + 2, 5}));
    EXPECT_NEAR(ClawX(), start + 1, 0.01) << "half of the way in one frame";

    Release();
    ASSERT_EQ(Box().Fruits().size(), 1u);
    EXPECT_NEAR(PositionOf(Box().Fruits()[0]).x, start + 1, 0.01);
    EXPECT_TRUE(Box().Fruits()[0]->IsFalling());
}

TEST_F(FruitSpawnerTest, RefillsWithThePreviewedFruitOnRealTime) {
    const Sprite previewed = Claw().nextFruitIcon->sprite;
    // With game time stopped, a refill timed by it would not come.
    Time::SetTimeScale(0);
    DropAt(0);
    // The claw is still empty, so this second drop adds no fruit.
    DropAt(1);
    Seconds(0.25);
    EXPECT_FALSE(Claw().CurrentFruit());
    EXPECT_FALSE(Claw().guideline->ActiveSelf());
    EXPECT_EQ(Box().Fruits().size(), 1u);

    Seconds(0.1);
    const int level = Claw().CurrentFruit()->Level();
    EXPECT_EQ(ConfigManager::Instance()->gameCfg.fruitConfigGroup.RequireFruit(level).icon, previewed);
    EXPECT_TRUE(Claw().guideline->ActiveSelf());
}

TEST_F(FruitSpawnerTest, EveryRefillFitsBetweenTheWallsOrIsCentred) {
    for (int drop = 0; drop < 15; ++drop) {
        // A drop far to the right leaves the claw where a wider next fruit may not fit, and the
        // refill has to bring it back in.
        DropAt(5);
        Seconds(0.4);
        EXPECT_LE(ClawX(), Reach() + 1e-4f);
    }

    // A gap of 0.2 is too narrow for a fruit, so the limits cross and the middle, 1, is used.
    Claw().minXPos = 0.9f;
    Claw().maxXPos = 1.1f;
    DropAt(-3);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(ClawX(), 1);
}

TEST_F(FruitSpawnerTest, APressOnTheInterfaceDropsNothing) {
    Click("PlayScreen/ShowSetting");
    Until(UiPanelType::PopupSetting);
    DropAt(0);
    EXPECT_TRUE(Box().Fruits().empty());
}

}  // namespace
}  // namespace fenwold
