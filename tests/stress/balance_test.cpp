// Whole games of a player who drops at random: how long they last, and that the box holds its fruits.

#include "engine/anim/animator.h"
#include "game/booster/booster_controller.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/box/gameplay_controller.h"
#include "playtest/autoplay.h"
#include "scenes/box/box_layout.h"
#include "stress/stress_test.h"

namespace fenwold::playtest {
namespace {

class BalanceStress : public StressTest {
protected:
    // A limit on drops, not an expected length: a game that reaches it has not ended by itself.
    static constexpr int kEndlessGameDrops = 1000;

    void StartGame(int seed) {
        // The watcher of the previous game must not run during the frames before the new play
        // screen is up; it would also report the old seed.
        driver.afterFrame = nullptr;
        driver.SetSeed(seed);
        TurnAdsOff();
        StoreSave(R"({"user": {"showTut": false}})");
        Until(UiPanelType::PlayScreen);
        // Set only once the play screen is ready. The seed is captured by value because the
        // watcher outlives this call.
        driver.afterFrame = [seed] { RequireFruitsInBox(seed); };
    }

    static bool IsPlaying() { return GameplayController::Instance()->IsPlaying(); }

    static void RequireFruitsInBox(int seed) {
        const Transform& crate = BoosterController::Instance()->boxAnimator->GetTransform();
        for (const Ref<Fruit>& fruit : FruitManager::Instance()->Fruits()) {
            const Vec3 center = fruit->GetTransform().Position();
            // Measured in the crate's own coordinates, so the limits follow the crate when it
            // moves or turns. Only the centre counts, so a fruit may overlap a wall by part of its
            // width.
            const Vec3 inCrate = crate.InverseTransformPoint(center);
            const bool isInView = PlaceOfWorldPoint(center).y > 0;
            if (std::abs(inCrate.x) < box::kWidth / 2 && inCrate.y > 0 && isInView) continue;
            throw std::runtime_error(fmt::format("With seed {} a fruit left the box or the view, at {}, {}",
                                                 seed, center.x, center.y));
        }
    }
};

TEST_P(BalanceStress, TheMedianGameLasts100To250Drops) {
    constexpr int kGames = 30;
    std::vector<int> drops;
    for (int game = 0; game < kGames; ++game) {
        StartGame(GetParam() + game);
        drops.push_back(Autoplay(driver, Strategy::Random, kEndlessGameDrops));
        // A game cut off at the limit would enter the median with a false length.
        ASSERT_FALSE(IsPlaying());
    }

    std::ranges::sort(drops);
    // With 30 games the middle falls between sorted indices 14 and 15: 120 and 131 drops give
    // 125.5.
    const double median = (drops[kGames / 2 - 1] + drops[kGames / 2]) / 2.0;
    fmt::print("Drops: least {}, median {}, most {}\n", drops.front(), median, drops.back());
    EXPECT_GE(median, 100);
    EXPECT_LE(median, 250);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_P(BalanceStress, NoShakeThrowsAFruitOutOfSight) {
    constexpr int kDropsBetweenShakes = 15;
    for (int game = 0; game < Amount(10, 100); ++game) {
        StartGame(GetParam() + game);
        // At most 67 rounds, starting at 0, 15 and so on up to 990 drops.
        for (int drops = 0; drops < kEndlessGameDrops; drops += kDropsBetweenShakes) {
            Autoplay(driver, Strategy::Random, kDropsBetweenShakes);
            if (!IsPlaying()) break;
            BoosterController::Instance()->Shake();
            // The watcher keeps running during this wait, which is where a fruit thrown out by the
            // shake is caught.
            ASSERT_TRUE(driver.WaitUntil([] { return !BoosterController::Instance()->IsUsingBooster(); }, 3));
        }
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BalanceStress, testing::Values(1));

}  // namespace
}  // namespace fenwold::playtest
