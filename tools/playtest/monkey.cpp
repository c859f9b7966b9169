#include "playtest/monkey.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "game/booster/booster_controller.h"
#include "game/box/fruit_spawner.h"
#include "playtest/driver.h"
#include "playtest/invariants.h"
#include "playtest/screen_reader.h"

namespace fenwold::playtest {
namespace {

Vec2 Anywhere(Driver& driver) {
    return {driver.random.Range(0.0f, 1.0f), driver.random.Range(0.0f, 1.0f)};
}

bool OneIn(Driver& driver, int count) {
    return driver.random.Next(count) == 0;
}

void Linger(Driver& driver) {
    driver.Wait(driver.random.Range(0.0f, OneIn(driver, 40) ? 35.0f : 1.0f));
}

void TapAnywhere(Driver& driver) {
    driver.Tap(Anywhere(driver));
}

void Drag(Driver& driver) {
    driver.Press(Anywhere(driver));
    // Past the edges too.
    for (int moves = driver.random.Next(6); moves > 0; --moves)
        driver.Move(Anywhere(driver) * 1.4f - Vec2{0.2f, 0.2f});
    if (OneIn(driver, 8)) Linger(driver);
    driver.Release();
}

// Now and then in a burst, on the buttons as they were before the first tap: that is how a reward gets paid
// twice.
void Click(Driver& driver) {
    const std::map<std::string, Vec2> buttons = ReachableButtons();
    for (int taps = OneIn(driver, 4) ? 3 : 1; taps > 0 && !buttons.empty(); --taps) {
        driver.Tap(std::next(buttons.begin(), driver.random.Next(static_cast<int>(buttons.size())))->second);
    }
    driver.Wait(driver.random.Range(0.0f, 0.5f));
}

void Pause(Driver& driver) {
    constexpr float kTwoDays = 2 * TimeSpan::kSecondsPerDay;
    driver.Game().SetPaused(true);
    if (OneIn(driver, 3)) Device::MoveClock(driver.random.Range(-kTwoDays / 2, kTwoDays));
    driver.Game().SetPaused(false);
    driver.Frame();
}

void LoseFocus(Driver& driver) {
    driver.Game().SetFocused(false);
    driver.Wait(driver.random.Range(0.0f, 0.5f));
    driver.Game().SetFocused(true);
}

void ChangeNetwork(Driver& driver) {
    Device::SetNetworkReachable(!OneIn(driver, 3));
    driver.Frame();
}

// The game starts again at the next step.
void EndGame(Driver& driver) {
    if (OneIn(driver, 2)) return driver.Quit();
    // As a phone mostly does it: put away first, and then ended with no word.
    if (!OneIn(driver, 3)) driver.Game().SetPaused(true);
    driver.Kill();
}

bool IsBoosterBusy() {
    return BoosterController::HasInstance() && BoosterController::Instance()->IsUsingBooster();
}

void Meddle(Driver& driver) {
    if (AdWatcher::AdOnScreen() && OneIn(driver, 4)) return AdWatcher::CloseAd(driver, OneIn(driver, 2));

    constexpr std::pair<void (*)(Driver&), int> kActions[] = {
        {Click, 45}, {TapAnywhere, 20}, {Drag, 12},         {Linger, 16},
        {Pause, 2},  {LoseFocus, 2},    {ChangeNetwork, 2}, {EndGame, 1},
    };
    int percent = driver.random.Next(100);
    for (const auto& [action, share] : kActions) {
        if ((percent -= share) < 0) return action(driver);
    }
}

void DropFruit(Driver& driver) {
    constexpr float kAboveTheBox = 0.25f;
    driver.Tap({Anywhere(driver).x, kAboveTheBox});
    driver.Wait(driver.random.Range(0.3f, 0.5f));
}

}  // namespace

int RunMonkey(Driver& driver, int steps) {
    // Mere meddling leaves every game long before its box is full, so the monkey also plays, in stretches.
    constexpr int kLongestStretch = 250;
    // A booster takes a few steps at most, and a game ended in the middle of one is where a save is most
    // likely to mix two moments of play.
    constexpr int kOneInStepsEndsABusyBooster = 4;
    driver.Game().SetPaused(false);
    driver.Game().SetFocused(true);
    Invariants invariants;
    driver.afterFrame = [&invariants] { invariants.Check(); };

    int step = 1;
    int starts = 0;
    try {
        for (int dropsLeft = 0; step <= steps; ++step) {
            if (dropsLeft == 0 && OneIn(driver, 60)) dropsLeft = driver.random.Next(kLongestStretch);
            if (IsBoosterBusy() && OneIn(driver, kOneInStepsEndsABusyBooster)) {
                EndGame(driver);
            } else if (dropsLeft > 0 && FruitSpawner::HasInstance() && !IsPopupShowing() &&
                       !OneIn(driver, 25)) {
                --dropsLeft;
                DropFruit(driver);
            } else {
                Meddle(driver);
            }
            if (!driver.IsRunning()) {
                ++starts;
                driver.Game();
                invariants.Restarted();
            }
        }
    } catch (const std::exception& error) {
        driver.afterFrame = nullptr;
        throw std::runtime_error(fmt::format("Step {}: {}", step, error.what()));
    }
    driver.afterFrame = nullptr;
    Device::SetNetworkReachable(true);
    return starts;
}

}  // namespace fenwold::playtest
