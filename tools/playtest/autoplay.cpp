/*
 * Plays the box by tapping above it. A drop picks a world x, turns it into a place on the screen,
 * taps there and waits for the claw to refill. Aim scores random places by where the held fruit
 * would land, while Random takes the first place. The places come from the driver's random
 * numbers.
 */
#include "playtest/autoplay.h"

#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/box/fruit_spawner.h"
#include "playtest/driver.h"
#include "playtest/screen_reader.h"

namespace fenwold::playtest {
namespace {

constexpr double kRefillSeconds = 0.5;
constexpr double kSettleSeconds = 0.5;
/// After this many taps in a row that drop nothing, the claw is not coming back.
constexpr int kMostMisses = 10;

FruitSpawner& Dropper() {
    if (!FruitSpawner::HasInstance()) throw std::runtime_error("There is no box in this scene");
    return *FruitSpawner::Instance();
}

Ref<Fruit> HeldFruit() {
    if (!FruitSpawner::HasInstance()) return nullptr;
    const std::vector<Ref<Fruit>> held = Dropper().spawnPoint->GetComponentsInChildren<Fruit>();
    return held.empty() ? nullptr : held.front();
}

// How good it is to let `held` fall straight down at `x`: a match first, else low and on nothing smaller.
float Appeal(const Fruit& held, float x) {
    // Fruits count as circles with LeftBound as their radius, and the floor is at height 0, so a
    // fall that meets nothing ends with the centre one radius up.
    constexpr float kMatchAppeal = 100;
    constexpr float kBuryingCost = 1.5f;
    float landing = held.LeftBound();
    Ref<Fruit> hit;
    for (const Ref<Fruit>& fruit : FruitManager::Instance()->Fruits()) {
        const Vec3 center = fruit->GetTransform().Position();
        const float reach = held.LeftBound() + fruit->LeftBound();
        const float aside = center.x - x;
        if (std::abs(aside) >= reach) continue;
        // Circles touch when their centres are `reach` apart. With a reach of 1, a fruit 0.6 aside
        // at height 1 stops the fall at 1 + 0.8 = 1.8; the highest such stop is the one that is
        // hit first.
        const float touching = center.y + std::sqrt(reach * reach - aside * aside);
        if (touching > landing) {
            landing = touching;
            hit = fruit;
        }
    }
    if (hit && hit->Level() == held.Level()) return kMatchAppeal + landing;
    // Lower is better, but landing on a smaller fruit costs extra: 1.8 on a smaller one scores
    // -3.3, worse than 3 on a larger one at -3.
    return -landing - (hit && hit->Level() < held.Level() ? kBuryingCost : 0);
}

float ChooseWorldX(Driver& driver, Strategy strategy) {
    constexpr int kPlacesConsidered = 40;
    const Ref<Fruit> held = HeldFruit();
    const float margin = held ? held->LeftBound() : 0;
    const auto anywhere = [&] {
        return driver.random.Range(Dropper().minXPos + margin, Dropper().maxXPos - margin);
    };

    // The first place counts as one of the forty, so the loop starts at 1. With an empty claw
    // there is nothing to score and this place is the answer.
    float best = anywhere();
    for (int i = 1; held && strategy == Strategy::Aim && i < kPlacesConsidered; ++i) {
        const float x = anywhere();
        if (Appeal(*held, x) > Appeal(*held, best)) best = x;
    }
    return best;
}

bool IsInterrupted() {
    return IsPopupShowing() || AdWatcher::AdOnScreen();
}

void TapAboveBox(Driver& driver, float x) {
    // The argument of Tap looks at the box before Tap itself runs, so the game is asked for first.
    driver.Game();
    driver.Tap({x, PlaceOfWorldPoint(Dropper().spawnPoint->Position()).y});
}

}  // namespace

void Drop(Driver& driver, float x) {
    TapAboveBox(driver, x);
    driver.Wait(kRefillSeconds);
}

int Autoplay(Driver& driver, Strategy strategy, int drops) {
    driver.Game();
    int dropped = 0;
    for (int misses = 0; dropped < drops && misses < kMostMisses && !IsInterrupted();) {
        const Ref<Fruit> held = HeldFruit();
        TapAboveBox(driver, PlaceOfWorldPoint({ChooseWorldX(driver, strategy), 0}).x);
        // It counts as a drop only if a fruit was held and the claw no longer holds that same one.
        // Tapping with an empty claw is a miss.
        const bool letGo = held && held != HeldFruit();
        dropped += letGo;
        misses = letGo ? 0 : misses + 1;
        driver.WaitUntil(IsInterrupted, kRefillSeconds + kSettleSeconds);
    }
    return dropped;
}

}  // namespace fenwold::playtest
