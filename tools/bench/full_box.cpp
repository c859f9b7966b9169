// What the game adds to the physics: FullBoxFrame should take at most twice as long as BarePhysicsStep.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench/metered_game.h"
#include "engine/core/game_time.h"
#include "engine/physics/physics_2d.h"
#include "game/box/fruit.h"
#include "game/box/fruit_anim.h"
#include "game/box/fruit_manager.h"
#include "game/box/gameplay_controller.h"
#include "scenes/box/box_layout.h"
#include "scenes/box/fruit_templates.h"

namespace fenwold::bench {
namespace {

/// Those of the four smallest fruits. 400 of them still stay between the walls.
constexpr float kRadii[] = {0.34f, 0.46f, 0.6f, 0.76f};
constexpr int kFruitsInARow = 5;
constexpr float kRowHeight = 1.6f;
constexpr double kSecondsBetweenRows = 0.25;
constexpr double kSecondsToSettle = 10;

float TopOfPile() {
    float top = 0;
    for (const Ref<Fruit>& fruit : FruitManager::Instance()->Fruits())
        top = std::max(top, fruit->GetTransform().Position().y);
    return top;
}

/// Fills the box of a real game. Each fruit has a level of its own, so none merges, and none may sleep.
void PileUp(MeteredGame& game, int fruits) {
    game.StopDrawing();
    // An idle player would be shown an ad, which stops the game.
    game.Play(R"(services {"remoteConfig": {"AdsEnabled": false}})");
    game.Resume();
    Physics2D::World().SetAllowSleeping(false);

    playtest::Driver& driver = game.GetDriver();
    for (int made = 0; made < fruits; driver.Wait(kSecondsBetweenRows)) {
        const float y = TopOfPile() + kRowHeight;
        for (int column = 0; column < kFruitsInARow && made < fruits; ++column) {
            const FruitLook look{.level = ++made, .radius = kRadii[driver.random.Next(std::ssize(kRadii))]};
            const float share =
                (static_cast<float>(column) + driver.random.Range(0.45f, 0.55f)) / kFruitsInARow;
            const Ref<Fruit> fruit = FruitTemplate(look).Instantiate({(share - 0.5f) * box::kWidth, y});
            fruit->fruitAnim->Idle();
            FruitManager::Instance()->AddFruit(*fruit);
        }
    }
    driver.Wait(kSecondsToSettle);
}

/// Throws unless every fruit is there, awake and in the box. The contacts show that two piles are alike.
void CheckPile(const b2World& world, benchmark::State& state) {
    int awake = 0;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2 place = body->GetPosition();
        const bool isInBox = std::abs(place.x) < box::kWidth / 2 && place.y > 0;
        awake += body->GetType() == b2_dynamicBody && body->IsEnabled() && body->IsAwake() && isInBox;
    }
    if (awake != state.range(0))
        throw std::runtime_error(fmt::format("{} of {} fruits are awake in the box", awake, state.range(0)));

    int touching = 0;
    for (const b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
        touching += contact->IsTouching();
    state.counters["awake"] = awake;
    state.counters["contacts"] = touching;
}

void FullBoxFrame(benchmark::State& state) {
    MeteredGame game;
    PileUp(game, static_cast<int>(state.range(0)));
    CheckPile(Physics2D::World(), state);

    Engine& engine = game.GetDriver().Game();
    const double start = Time::GameTime();
    for (auto _ : state) engine.Frame(Time::kFixedStep);

    CheckPile(Physics2D::World(), state);
    const bool tookEveryStep =
        RoundToInt((Time::GameTime() - start) / Time::kFixedStep) == state.iterations();
    if (!tookEveryStep || !GameplayController::Instance()->IsPlaying())
        throw std::runtime_error("The game did not go on");
}

/// The game's own physics world, with nothing of the game running or listening.
void BarePhysicsStep(benchmark::State& state) {
    MeteredGame game;
    PileUp(game, static_cast<int>(state.range(0)));
    b2World& world = Physics2D::World();
    world.SetContactListener(nullptr);
    CheckPile(world, state);

    for (auto _ : state)
        world.Step(Time::kFixedDeltaTime, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);

    CheckPile(world, state);
}

/// A pile creeps, so both take the same number of steps from the same start.
void SamePiles(benchmark::internal::Benchmark* measured) {
    measured->Arg(40)->Arg(400)->Iterations(3000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BarePhysicsStep)->Apply(SamePiles);
BENCHMARK(FullBoxFrame)->Apply(SamePiles);

}  // namespace
}  // namespace fenwold::bench
