/*
 * Whole games are played one after another for a span of game time, and the live objects and heap
 * bytes must not rise above the level reached after a warm-up. Every game begins and ends on the
 * home screen, which makes the counts comparable.
 */
#include <malloc.h>

#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/render/frame.h"
#include "playtest/autoplay.h"
#include "stress/stress_test.h"

// Declared by hand, and called only in builds with AddressSanitizer, whose runtime supplies it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace fenwold::playtest {
namespace {

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer replaces malloc, so glibc's own statistics would miss its allocations.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped separately and are counted only in hblkhd, hence the sum.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

class SoakStress : public StressTest {
protected:
    void Click(const std::string& button) {
        if (!driver.WaitUntil([&] { return ReachableButtons().contains(button); }, 30)) {
            throw std::runtime_error("No tap reaches " + button);
        }
        driver.Wait(0.5);
        // The button is looked up again after the pause, since it may have moved in the meantime.
        driver.Tap(ReachableButtons().at(button));
    }

    // Gives up silently after 1000 rounds; the Click that follows then throws for want of its
    // button.
    void FillTheBox(UiPanelType endPopup) {
        for (int tries = 0; tries < 1000 && !IsPanelReady(endPopup); ++tries) {
            Autoplay(driver, Strategy::Random, 20);
            driver.Wait(0.5);
        }
        // Drawing fills caches of its own.
        TakeScreenshot();
    }

    /// From the home screen and back to it.
    void PlayAGame() {
        Click("MainScreen/StartGame");
        Until(UiPanelType::PlayScreen);
        FillTheBox(UiPanelType::PopupContinue);
        Click("PopupContinue/Continue");
        FillTheBox(UiPanelType::PopupGameOver);
        Click("PopupGameOver/GoHome");
        Until(UiPanelType::MainScreen);
        driver.Wait(2);
    }
};

TEST_P(SoakStress, ObjectsAndMemoryLevelOff) {
    // Until every panel, fruit and effect has been seen, the game rightly grows.
    constexpr int kWarmUpGames = 3;
    // 2 MiB over the whole run, not per game, so a steady leak uses it up.
    constexpr std::size_t kLateGlyphsAndSprites = 2 << 20;
    StoreSave(
        R"({"user": {"Level": 2, "showTut": false, "lastDailyRewardClaimTime": "2026-03-05T11:00:00"}})");
    Until(UiPanelType::MainScreen);
    for (int game = 0; game < kWarmUpGames; ++game) PlayAGame();
    const std::size_t objects = Object::LiveCount();
    const std::size_t bytes = HeapBytes();

    for (const double end = Time::GameTime() + Amount(300, 3600); Time::GameTime() < end;) {
        PlayAGame();
        fmt::print("{:6.0f} s: {} objects, {} kB\n", Time::GameTime(), Object::LiveCount(),
                   HeapBytes() / 1024);
        ASSERT_LE(Object::LiveCount(), objects);
        ASSERT_LE(HeapBytes(), bytes + kLateGlyphsAndSprites);
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakStress, testing::Values(1));

}  // namespace
}  // namespace fenwold::playtest
