/*
 * Queues pointer events as they are reported and plays them into one state for each device at the
 * start of a frame. `BeginFrame` takes events up to and including the first that changes a button,
 * and leaves the rest for later frames. The device last used decides which state counts as the
 * pointer.
 */
#include "engine/input/input.h"

#include <vector>

#include "engine/core/reset_after_run.h"
#include "engine/core/screen.h"

namespace fenwold {
namespace {

struct Event {
    PointerDevice device;
    PointerAction action;
    Vec2 place;
};

struct State {
    std::vector<Event> events;
    PointerState mouse;
    PointerState touch;
    PointerDevice lastUsed = PointerDevice::Mouse;
    // The button as it stood in the last frame that the game ran; frames without the game leave it
    // alone.
    bool gameSawItDown = false;
    int enhancedTouchUsers = 0;
} state;
const ResetAfterRun kReset(state);

PointerState& Current() {
    return state.lastUsed == PointerDevice::Touch ? state.touch : state.mouse;
}

// True if the button changed.
bool Apply(const Event& event) {
    // One pointer at a time: a nudged mouse does not take over from a finger that is down.
    if (event.device != state.lastUsed && Current().isDown) return false;
    state.lastUsed = event.device;
    PointerState& pointer = Current();
    // Places count down from the top and positions up from the bottom: on a 400x800 screen, (0.25,
    // 0.25) becomes (100, 600).
    pointer.position = Vec2{event.place.x, 1 - event.place.y} * Screen::Size();
    // Both edges compare with the old `isDown`, so it must be updated after them. A second press
    // in a row is no edge.
    pointer.wentDown = event.action == PointerAction::Press && !pointer.isDown;
    pointer.wentUp = event.action == PointerAction::Release && pointer.isDown;
    if (event.action != PointerAction::Move) pointer.isDown = event.action == PointerAction::Press;
    return pointer.wentDown || pointer.wentUp;
}

}  // namespace

const PointerState& Input::Mouse() {
    return state.mouse;
}
const PointerState* Input::Touch() {
    return state.lastUsed == PointerDevice::Touch ? &state.touch : nullptr;
}
const PointerState& Input::Pointer() {
    return Current();
}

void Input::SetEnhancedTouch(bool enabled) {
    state.enhancedTouchUsers += enabled ? 1 : -1;
}
bool Input::EnhancedTouchEnabled() {
    return state.enhancedTouchUsers > 0;
}

void Input::Report(PointerDevice device, PointerAction action, Vec2 place) {
    state.events.push_back({device, action, place});
}

void Input::BeginFrame(bool gameRuns) {
    for (PointerState* pointer : {&state.mouse, &state.touch}) pointer->wentDown = pointer->wentUp = false;

    // A press that ended while the game was suspended must still end for the game.
    if (gameRuns && state.gameSawItDown && !Current().isDown) {
        // No event is taken in this frame, so a press that is already queued cannot hide the
        // release.
        Current().wentUp = true;
    } else {
        auto next = state.events.begin();
        // The step past the event comes before its result is known, so the erase below also
        // removes the event that ended the loop.
        while (next != state.events.end() && !Apply(*next++)) {
        }
        state.events.erase(state.events.begin(), next);
    }
    if (gameRuns) state.gameSawItDown = Current().isDown;
}

}  // namespace fenwold
