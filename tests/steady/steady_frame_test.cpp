/*
 * These tests meter what stretches of play cost in SVG rasterisation, glyph rendering and
 * allocation. Measure runs a lambda and gives back a Cost. The first test brings the game to a
 * steady state and then expects each stretch to be free, while the warming tests measure how a
 * popup opens and compare a drawn run with an undrawn one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bench/metered_game.h"
#include "engine/core/scene.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/box/gameplay_controller.h"
#include "game/box/warning_line.h"
#include "game/config/config_manager.h"
#include "playtest/screen_reader.h"

namespace fenwold::bench {
namespace {

constexpr const char* kAtHome = R"(
    save {"user": {"Level": 3, "showTut": false, "lastDailyRewardClaimTime": "2026-03-05T09:00:00"}}
    until MainScreen
    wait 1.5)";

// The frame count guards against an empty pass: a stretch that ran no frames would also have cost
// nothing.
void ExpectFree(const char* what, const Cost& cost) {
    SCOPED_TRACE(what);
    EXPECT_GT(cost.frames, 0);
    EXPECT_EQ(cost.svgRasterisations, 0);
    EXPECT_EQ(cost.glyphRenders, 0);
    EXPECT_EQ(cost.allocations, 0);
}

/// As merges do in the course of a game. Only a fruit that the pool lacks is built anew.
void StockThePool() {
    // Each fruit is removed before the next is spawned, so the box ends as it began.
    FruitManager& box = *FruitManager::Instance();
    for (const WeightedFruitData& kind : ConfigManager::Instance()->gameCfg.fruitConfigGroup.spawnableFruits)
        box.RemoveFruit(*box.SpawnFruit(kind.level, {}, false), false);
}

TEST(SteadyFrame, RasterisesNothingAndAllocatesNothing) {
    MeteredGame game;
    playtest::Driver& driver = game.GetDriver();
    const Cost start = game.Measure([&] { game.Resume(kTallPile); });
    // The minimum of the three must be above zero, which shows that every counter works before its
    // zeros are relied on.
    ASSERT_GT(std::min({start.svgRasterisations, start.glyphRenders, start.allocations}), 0);
    // Banner and warning line must be showing, or the measured frames would leave out their share
    // of the work.
    ASSERT_TRUE(Scene::PersistentRoot().Find("TestBanner")->ActiveInHierarchy());
    ASSERT_TRUE(GameplayController::Instance()->warningLine->warningLine->ActiveSelf());

    // The first drop of a run sizes the engine's lists.
    game.Play("drop 0.85\nwait 2");
    StockThePool();

    ExpectFree("idle", game.Measure([&] { driver.Wait(5); }));
    ExpectFree("aiming", game.Measure([&] {
        // The press stays down past this measurement; the release comes in the next one.
        driver.Press({0.2f, 0.4f});
        for (float x = 0.2f; x < 0.5f; x += 0.01f) driver.Move({x, 0.4f});
    }));

    const std::size_t before = FruitManager::Instance()->Fruits().size();
    ExpectFree("a drop, its landing and the next fruit", game.Measure([&] {
        driver.Release();
        driver.Wait(2);
    }));
    ASSERT_EQ(FruitManager::Instance()->Fruits().size(), before + 1);
    // If the fruit were still falling, its landing would lie outside the measured stretch.
    EXPECT_FALSE(FruitManager::Instance()->Fruits().back()->IsFalling());
}

TEST(Warming, APopupFindsItsArtReady) {
    MeteredGame game;
    game.Play(kAtHome);
    const Cost opening =
        game.Measure([&] { game.Play("click MainScreen/OpenPopup.LuckyWheel\nuntil PopupLuckyWheel"); });
    // Unprepared, it makes twenty. An icon may still pass through a size of its own as the dialog grows.
    EXPECT_LE(opening.svgRasterisations, 2);
}

TEST(Warming, MakesNoDifferenceToARun) {
    const auto boxAfterAGame = [](bool isDrawn) {
        MeteredGame game({180, 320});
        // Stopped before the first Play, so no part of the scripted game differs in any other way.
        if (!isDrawn) game.StopDrawing();
        game.Play(kAtHome);
        game.Play("click MainScreen/StartGame\nuntil PlayScreen\nautoplay random 6");
        return playtest::DescribeState()["fruits"].dump();
    };
    EXPECT_EQ(boxAfterAGame(true), boxAfterAGame(false));
}

}  // namespace
}  // namespace fenwold::bench
