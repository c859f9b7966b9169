/*
 * Checks the window's error message when there is no usable display, and how SDL's mouse and touch
 * events become the one pointer that the game reads. Events are made by hand and fed to a
 * PointerReader, so no window is needed.
 */
#include "engine/host/window_host.h"

#include <SDL.h>

#include "engine/host/pointer_reader.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

using WindowHostTest = EngineTest;

TEST_F(WindowHostTest, WithNoDisplayItNamesThePlaytestDriver) {
    for (const char* driver : {"offscreen", "none"}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_THAT([] { WindowHost window({}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("build/fenwold-playtest")));
    }
    // The environment belongs to the whole process, so later tests would inherit the driver.
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(WindowHostTest, OnlyTheLeftButtonAndTheFirstFingerCount) {
    PointerReader reader;
    auto send = [&](const SDL_Event& event) {
        // A dense screen: the window has half as many units as pixels.
        reader.Read(event, {270, 480});
        // Each event gets a frame of its own, so wentDown and wentUp tell about that event alone.
        Frames();
        return Input::Pointer();
    };
    auto mouse = [&](Uint32 type, Uint8 button) {
        return send({.button = {.type = type, .button = button, .x = 135, .y = 120}});
    };
    auto finger = [&](Uint32 type, int id, float x) {
        return send({.tfinger = {.type = type, .fingerId = id, .x = x}});
    };

    EXPECT_FALSE(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT).isDown);
    EXPECT_TRUE(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT).wentDown);
    // The factor is 2 and height counts from the bottom: x is 135 * 2 = 270, y is (480 - 120) * 2
    // = 720.
    EXPECT_EQ(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT).position, (Vec2{270, 720}));

    EXPECT_TRUE(finger(SDL_FINGERDOWN, 7, 0.5f).wentDown);
    // SDL gives touches as shares of the window, so 0.5 of 540 is 270. The second finger would
    // move the pointer to 54, and then to 108, if it counted.
    EXPECT_EQ(finger(SDL_FINGERDOWN, 8, 0.1f).position.x, 270);
    EXPECT_EQ(finger(SDL_FINGERMOTION, 8, 0.2f).position.x, 270);
    EXPECT_TRUE(finger(SDL_FINGERUP, 8, 0.2f).isDown);
    EXPECT_TRUE(finger(SDL_FINGERUP, 7, 0.5f).wentUp);
}

}  // namespace
}  // namespace fenwold
