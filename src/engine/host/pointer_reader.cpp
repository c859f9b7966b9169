/*
 * Translates SDL's mouse and finger events into pointer reports whose positions are fractions of
 * the window's size. The one thing remembered between events is the finger being followed, which
 * is set by a press and cleared by that finger's release; other fingers are ignored meanwhile.
 */
#include "engine/host/pointer_reader.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace fenwold {

void PointerReader::Read(const SDL_Event& event, Vec2 windowSize) {
    // Mouse positions come in window units, so 270 in a window 540 wide becomes 0.5. SDL already
    // gives finger positions as fractions.
    auto reportMouse = [windowSize](PointerAction action, int x, int y) {
        Input::Report(PointerDevice::Mouse, action,
                      {static_cast<float>(x) / windowSize.x, static_cast<float>(y) / windowSize.y});
    };
    auto reportFinger = [&event](PointerAction action) {
        Input::Report(PointerDevice::Touch, action, {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
        case SDL_MOUSEMOTION:
            reportMouse(PointerAction::Move, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            reportMouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Press : PointerAction::Release,
                        event.button.x, event.button.y);
            break;
        case SDL_FINGERDOWN:
            if (_primaryFinger) break;
            _primaryFinger = event.tfinger.fingerId;
            reportFinger(PointerAction::Press);
            break;
        case SDL_FINGERMOTION:
            // An empty optional equals no id. A second finger still down when the first lifts is
            // therefore not taken up until it is pressed again.
            if (_primaryFinger == event.tfinger.fingerId) reportFinger(PointerAction::Move);
            break;
        case SDL_FINGERUP:
            if (_primaryFinger != event.tfinger.fingerId) break;
            _primaryFinger.reset();
            reportFinger(PointerAction::Release);
            break;
    }
}

}  // namespace fenwold
