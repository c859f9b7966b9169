/*
 * Turns the pointer's state into down, drag, up and click events. A press picks its targets by
 * climbing from the front-most graphic under the pointer, and keeps them until release, wherever
 * the pointer goes. Passing the drag threshold gives up the click and lets go of the held object
 * early. Handlers run guarded and may change the tree, so targets are held as references that are
 * checked before each send.
 */
#include "engine/ui/event_system.h"

#include "engine/core/log.h"
#include "engine/core/reset_after_run.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace fenwold {
namespace {

// As a share of the screen's shorter side: a finger that wobbles less than this is still tapping.
constexpr float kDragThreshold = 0.02f;

// The one press in progress. Its three targets may be different objects: on a button inside a
// dragged panel, the button is held and clicked while the panel is dragged.
struct Press {
    PointerEvent event;
    Ref<Transform> held;
    Ref<Transform> clicked;
    Ref<Transform> dragged;
    bool isDragging = false;
} press;
const ResetAfterRun kReset(press);

bool IsHit(const Graphic& graphic, const CanvasState& state, Vec2 point) {
    if (!graphic.raycastTarget || !state.blocksRaycasts || !state.clip.Contains(point)) return false;
    const RectTransform* rect = graphic.GetTransform().AsRect();
    // An object scaled to nothing has no inverse transform and cannot be hit.
    return rect && state.toScreen.Determinant() != 0 &&
           rect->LocalRect().Contains(state.toScreen.Inverse().Apply(point));
}

// Back to front.
template <class Visit>
void ForEachHit(Vec2 point, Visit visit) {
    for (const Canvas* canvas : Canvas::Roots()) {
        if (Engine::IsSuspended() && !canvas->isSystem) continue;
        const Transform& root = canvas->GetTransform();
        WalkShown(root, StateOf(root), [&](Component& component, const CanvasState& state) {
            auto* graphic = dynamic_cast<Graphic*>(&component);
            if (graphic && IsHit(*graphic, state, point)) visit(*graphic);
        });
    }
}

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Ref<Transform> FindHandler(const Ref<Graphic>& hit) {
    // Starts at the graphic itself and climbs, so that a tap on a label reaches the button it lies
    // on. The nearest object with an enabled handler wins.
    for (Transform* object = hit ? &hit->GetTransform() : nullptr; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsHandler<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
void Send(const Ref<Transform>& object, void (Handler::*method)(const PointerEvent&)) {
    // By index: a handler may add components, or destroy the object.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Handler* handler = AsHandler<Handler>(*object->Components()[i])) {
            RunGuarded([&] { (handler->*method)(press.event); });
        }
    }
}

void LetGo() {
    // Cleared as it is sent, so a press that became a drag gets no second `OnPointerUp` when it
    // ends.
    Send(std::exchange(press.held, nullptr), &IPointerUpHandler::OnPointerUp);
}

void BeginPress(Vec2 position) {
    const Ref<Graphic> hit = EventSystem::Raycast(position);
    press = {.event = {position, position, {}},
             .held = FindHandler<IPointerDownHandler>(hit),
             .clicked = FindHandler<IPointerClickHandler>(hit),
             .dragged = FindHandler<IDragHandler>(hit)};
    Send(press.held, &IPointerDownHandler::OnPointerDown);
}

void FollowPress(Vec2 position) {
    // The exchange gives back the old position: a move from x 100 to x 130 makes a delta of 30.
    press.event.delta = position - std::exchange(press.event.position, position);
    if (!press.dragged) return;
    if (!press.isDragging) {
        // On a 1080 by 1920 screen this is 0.02 * 1080 = 21.6 pixels.
        const float threshold = kDragThreshold * std::min(Screen::Size().x, Screen::Size().y);
        if ((position - press.event.pressPosition).Length() < threshold) return;
        press.isDragging = true;
        // Once dragging starts, the release can no longer count as a click, even over the same
        // object.
        press.clicked = nullptr;
        LetGo();
        Send(press.dragged, &IDragHandler::OnBeginDrag);
    }
    Send(press.dragged, &IDragHandler::OnDrag);
}

void EndPress() {
    // The release must find the same click handler as the press did. This is settled before
    // `OnPointerUp` is sent, as that handler may move or hide things.
    const bool isClick = press.clicked && press.clicked == FindHandler<IPointerClickHandler>(
                                                               EventSystem::Raycast(press.event.position));
    LetGo();
    if (isClick) Send(press.clicked, &IPointerClickHandler::OnPointerClick);
    if (press.isDragging) Send(press.dragged, &IDragHandler::OnEndDrag);
    press = {};
}

}  // namespace

std::vector<Ref<Graphic>> EventSystem::RaycastAll(Vec2 point) {
    std::vector<Ref<Graphic>> hits;
    ForEachHit(point, [&](Graphic& graphic) { hits.emplace_back(graphic); });
    std::ranges::reverse(hits);
    return hits;
}

Ref<Graphic> EventSystem::Raycast(Vec2 point) {
    Ref<Graphic> front;
    // Hits come back to front, so the last one to be stored is the front-most.
    ForEachHit(point, [&](Graphic& graphic) { front = graphic; });
    return front;
}

Ref<Button> EventSystem::ButtonAt(Vec2 point) {
    const Ref<Transform> object = FindHandler<IPointerClickHandler>(Raycast(point));
    return object ? object->GetComponent<Button>() : nullptr;
}

void EventSystem::SendPointerEvents() {
    const PointerState& pointer = Input::Pointer();
    if (pointer.wentDown) {
        BeginPress(pointer.position);
    } else if (pointer.isDown || pointer.wentUp) {
        // The frame of release is followed too, so a quick flick that passes the threshold only
        // then still ends as a drag and not as a click.
        FollowPress(pointer.position);
        if (pointer.wentUp) EndPress();
    }
}

}  // namespace fenwold
