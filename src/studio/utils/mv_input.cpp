#include "studio/utils/mv_input.h"

#include "engine/input/input.h"

namespace fenwold {
namespace {

bool OnEitherDevice(bool PointerState::*test) {
    const PointerState* touch = Input::Touch();
    return Input::Mouse().*test || (touch && touch->*test);
}

}  // namespace

bool MVInput::IsMouseDown() {
    return OnEitherDevice(&PointerState::wentDown);
}

bool MVInput::IsMouseUp() {
    return OnEitherDevice(&PointerState::wentUp);
}

bool MVInput::IsMouseHeld() {
    return OnEitherDevice(&PointerState::isDown);
}

Vec2 MVInput::GetMousePosition() {
    const PointerState* touch = Input::Touch();
    return touch ? touch->position : Input::Mouse().position;
}

}  // namespace fenwold
