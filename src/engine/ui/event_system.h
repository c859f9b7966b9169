#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace fenwold {

class Button;
class Graphic;

/// Finds what lies under the pointer and sends it the pointer's events. Points are in screen pixels. While
/// the engine is suspended only system canvases count.
class EventSystem {
public:
    /// Every raycast target under the point, front to back.
    static std::vector<Ref<Graphic>> RaycastAll(Vec2 point);
    /// The front-most of them, or nothing.
    static Ref<Graphic> Raycast(Vec2 point);
    /// The button that a tap there would reach, interactable or not, or nothing.
    static Ref<Button> ButtonAt(Vec2 point);

private:
    friend class Engine;
    static void SendPointerEvents();
};

}  // namespace fenwold
