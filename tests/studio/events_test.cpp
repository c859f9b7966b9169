/*
 * Checks how events reach their listeners: the global hub's one-second tick, and a channel whose
 * listeners come and go while it is being raised. Both record calls in a local variable, so order
 * and repetition show up in the final value.
 */
#include "engine/core/game_time.h"
#include "studio/events/event_channel.h"
#include "studio/events/event_global_manager.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using EventsTest = EngineTest;

TEST_F(EventsTest, TheHubTicksAtOnceAndThenEverySecondOfGameTime) {
    const auto hub = EventGlobalManager::Instance();
    int ticks = 0;
    // Registered ahead of the counter, so the count also shows that an exception is logged and
    // does not stop later listeners.
    hub->OnEverySecondTick.AddOnce({hub, [] { throw std::runtime_error("faulty listener"); }});
    hub->OnEverySecondTick.AddListener({hub, [&] { ++ticks; }});
    Frames(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("faulty listener")));
    // Frames 2 to 60 stay silent and frame 61 brings the second tick: one second is 60 frames.
    Frames(59);
    EXPECT_EQ(ticks, 1);
    Frames(1);
    EXPECT_EQ(ticks, 2);

    Time::SetTimeScale(0);
    Seconds(3);
    Time::SetTimeScale(1);
    Seconds(1);
    EXPECT_EQ(ticks, 3);
}

TEST_F(EventsTest, ARaiseReachesThoseRegisteredWhenItBeganInOrder) {
    const auto channel = EventRef<IntEvent>::New();
    std::string heard;
    std::vector<Ref<IntEventListener>> listeners;
    for (const char name : {'a', 'b', 'c', 'd'}) {
        Transform& object = Scene::Root().CreateChild();
        listeners.push_back(
            channel->Listen(object, {&object, [&, name](int n) { heard += name + std::to_string(n); }}));
    }
    // Registering c twice must not make it heard twice.
    channel->Register(*listeners[2]);
    listeners[3]->SetActive(false);
    // During the first raise a switches b off and d on. b is skipped at once, while d was not
    // registered when the raise began and is first heard in the second, giving a1c1 and then
    // a2c2d2.
    listeners[0]->onEventRaised.Add({listeners[0], [&](int) {
                                         listeners[1]->SetActive(false);
                                         listeners[3]->SetActive(true);
                                     }});

    channel->RaiseEvent(1);
    channel->RaiseEvent(2);
    Quit();
    channel->RaiseEvent(3);
    EXPECT_EQ(heard, "a1c1a2c2d2");
}

TEST_F(EventsTest, AListenerWithoutAChannelIsAnError) {
    // Creation enables the listener and this call disables it, matching the two errors expected.
    Create<VoidEventListener>()->SetActive(false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not set"), HasSubstr("not set")));
}

}  // namespace
}  // namespace fenwold
