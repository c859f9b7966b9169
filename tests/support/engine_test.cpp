/*
 * Runs an engine for each test and feeds it time and pointer input. The log is diverted before the
 * first start, so errors during start-up are collected too, and those not taken by the end fail
 * the test. Time moves in whole fixed steps, and each pointer action is followed by one frame in
 * which the game can respond.
 */
#include "support/engine_test.h"

#include "engine/core/game_time.h"
#include "engine/input/input.h"

namespace fenwold {

EngineTest::EngineTest()
    : options{.dataFolder = folder.Path(), .seed = 1, .clock = DateTime(2026, 3, 5, 12), .host = &host} {
    Log::Redirect([this](Log::Level level, std::string_view line) {
        logLines.emplace_back(line);
        if (level == Log::Level::Error) _errors.emplace_back(line);
    });
    Restart();
}

EngineTest::~EngineTest() {
    // Quitting comes first so that errors logged on shutdown still count. The log handler captures
    // this fixture and must be removed before it is gone.
    Quit();
    Log::Redirect(nullptr);
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Unexpected errors were logged";
}

void EngineTest::Restart() {
    // emplace destroys the running engine before it builds the next, so two never share the data
    // folder.
    engine.emplace(options);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame(Time::kFixedStep);
}

void EngineTest::Seconds(double seconds) {
    Frames(RoundToInt(seconds / Time::kFixedStep));
}

void EngineTest::Press(Vec2 place) {
    // The place is kept because Release has none of its own and reports the last one.
    Input::Report(PointerDevice::Mouse, PointerAction::Press, _pointer = place);
    Frames();
}

void EngineTest::Move(Vec2 place) {
    Input::Report(PointerDevice::Mouse, PointerAction::Move, _pointer = place);
    Frames();
}

void EngineTest::Release() {
    Input::Report(PointerDevice::Mouse, PointerAction::Release, _pointer);
    Frames();
}

void EngineTest::Tap(Vec2 place) {
    Press(place);
    Release();
}

}  // namespace fenwold
