/*
 * Checks when suspended work goes on: routines waiting for time, frames, tasks or other routines,
 * delayed calls, and listeners of a relay. An Actor's routines and methods add numbers to its
 * `steps`, so the list shows both what ran and in which order. Tests start the work, run a counted
 * number of frames and compare the list; a missing number means that a wait was never resumed.
 */
#include "engine/core/game_time.h"
#include "engine/core/relay.h"
#include "engine/core/task.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Actor : Component {
    std::vector<int> steps;

    void One() { steps.push_back(1); }
    void Two() { steps.push_back(2); }

    Routine After(Wait wait, int step) {
        co_await wait;
        steps.push_back(step);
    }

    Routine Nested() {
        co_await After(WaitForSeconds(0.5f), 1);
        // Fail throws a frame later and the exception passes through this await, so the 2 below is
        // never added.
        co_await Fail();
        steps.push_back(2);
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("inner failure");
    }

    // Takes the function by value, so that it lives in the coroutine's frame across the waits. The
    // 1 shows that the code runs on after the interruption, and a 2 would show that the next wait
    // was wrongly resumed.
    Routine Interrupted(std::function<void()> interrupt) {
        co_await NextFrame();
        interrupt();
        steps.push_back(1);
        co_await After(NextFrame(), 2);
    }

    Routine Await(Task<int> task) {
        const int result = co_await task;
        steps.push_back(result);
    }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, GameTimeWaitsAndTimersStopWithTheTimeScaleAndRealOnesDoNot) {
    const Ref<Actor> actor = Create<Actor>();
    actor->StartRoutine(actor->After(WaitForSeconds(1), 10));
    actor->StartRoutine(actor->After(WaitForSecondsRealtime(1), 20));
    actor->Invoke({actor, &Actor::One}, 1);
    Time::SetTimeScale(0);
    // A second is 60 frames here. After 59 nothing is due, and the 60th completes the real-time
    // wait, though game time stands still.
    Frames(59);
    EXPECT_THAT(actor->steps, IsEmpty());
    Frames();
    EXPECT_THAT(actor->steps, ElementsAre(20));
    Time::SetTimeScale(1);
    Frames(60);
    // The delayed call and the game-time wait fall due in the same frame, and the delayed call
    // goes first.
    EXPECT_THAT(actor->steps, ElementsAre(20, 1, 10));
}

TEST_F(RoutineTest, AnInnerRoutineIsWaitedForAndItsFailureEndsTheOuter) {
    const Ref<Actor> actor = Create<Actor>();
    const RoutineHandle handle = actor->StartRoutine(actor->Nested());
    Seconds(1);
    EXPECT_THAT(actor->steps, ElementsAre(1));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inner failure")));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnlyToItsNextWait) {
    const std::function<void(Actor&)> interruptions[] = {
        [](Actor& actor) { actor.StopAllRoutines(); },
        [](Actor& actor) { actor.SetActive(false); },
        [](Actor& actor) {
            // Off and on again within one callback: being active once more must not bring the
            // stopped routine back.
            actor.SetActive(false);
            actor.SetActive(true);
        },
    };
    for (const auto& interrupt : interruptions) {
        const Ref<Actor> actor = Create<Actor>();
        actor->StartRoutine(actor->Interrupted([&] { interrupt(*actor); }));
        Frames(5);
        EXPECT_THAT(actor->steps, ElementsAre(1));
    }

    // Once the Actor is destroyed, its steps can no longer be read through the Ref, so the handle
    // has to tell that the routine ended.
    const Ref<Actor> doomed = Create<Actor>();
    const RoutineHandle handle =
        doomed->StartRoutine(doomed->Interrupted([&] { doomed->GetSceneObject().DestroyImmediate(); }));
    Frames(5);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ATaskResumesItsWaitersOnALaterFrameAndAnswersReachASuspendedGame) {
    const Ref<Actor> actor = Create<Actor>();
    const Task<int> task;
    // The routine holds its own copy of the task, yet gets the result set below: copies share one
    // state.
    actor->StartRoutine(actor->Await(task));
    // Adds the result negated, to tell the callback (-7) from the routine (7) in the same list.
    task.ContinueWith({actor, [&](const Task<int>& done) { actor->steps.push_back(-done.Result()); }});
    task.SetResult(7);
    EXPECT_THAT(actor->steps, IsEmpty());

    Engine::SetSuspended(true);
    Seconds(1);
    // While the game is suspended the callback gets its answer, but the routine waits for the next
    // frame after the suspension.
    EXPECT_THAT(actor->steps, ElementsAre(-7));
    EXPECT_EQ(Time::GameTime(), 0);
    Engine::SetSuspended(false);
    Frames();
    EXPECT_THAT(actor->steps, ElementsAre(-7, 7));
}

TEST_F(RoutineTest, ARelayTellsListenersApartAndSurvivesChangesDuringADispatch) {
    const Ref<Actor> a = Create<Actor>(), b = Create<Actor>();
    Relay<> relay;
    EXPECT_TRUE(relay.AddListener({a, &Actor::One}));
    // The same target with the same method counts as the same listener and is refused, while
    // another method or another target is not.
    EXPECT_FALSE(relay.AddListener({a, &Actor::One}));
    EXPECT_TRUE(relay.AddListener({a, &Actor::Two}));
    EXPECT_TRUE(relay.AddListener({b, &Actor::One}));
    relay.AddOnce({a, [&] { a->steps.push_back(3); }});
    // Listeners run from the last added to the first, then the one-time ones. So this one runs
    // first: it removes b's One before its turn, and the Two it adds has to wait for the next
    // dispatch.
    relay.AddListener({a, [&] {
                           relay.RemoveListener({b, &Actor::One});
                           relay.AddListener({b, &Actor::Two});
                       }});

    relay.Dispatch();
    EXPECT_THAT(a->steps, ElementsAre(2, 1, 3));
    EXPECT_THAT(b->steps, IsEmpty());
    relay.Dispatch();
    EXPECT_THAT(a->steps, ElementsAre(2, 1, 3, 2, 1));
    // The second dispatch tries to add Two again, which is refused as a duplicate, so b gets a
    // single 2.
    EXPECT_THAT(b->steps, ElementsAre(2));
}

}  // namespace
}  // namespace fenwold
