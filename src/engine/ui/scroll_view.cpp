#include "engine/ui/scroll_view.h"

#include "engine/core/game_time.h"
#include "engine/ui/canvas_group.h"

namespace fenwold {
namespace {

constexpr float kSpeedKeptPerSecond = 0.1f;
// Canvas units per second.
constexpr float kRestingSpeed = 10;
// A flick takes its speed from about the last tenth of a second of the drag.
constexpr float kFlickSeconds = 0.1f;

// Limits one axis of a move to the room left. Content that is already past an end may only come back.
float Limit(float move, float lowerSlack, float upperSlack) {
    return std::clamp(move, -std::max(upperSlack, 0.0f), std::max(lowerSlack, 0.0f));
}

}  // namespace

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragged = content && CanvasGroup::AllowsInteraction(GetSceneObject());
    _velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragged) return;
    const Vec2 moved = MoveContent(GetTransform().LocalToWorld().Inverse().ApplyToDirection(event.delta));
    const float seconds = Time::UnscaledDeltaTime();
    if (seconds > 0) _velocity = Lerp(_velocity, moved / seconds, Clamp01(seconds / kFlickSeconds));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragged = false;
}

void ScrollView::Update() {
    if (_isDragged || _velocity == Vec2{}) return;
    if (!content || content->anchoredPosition != _leftAt || _velocity.Length() < kRestingSpeed) {
        _velocity = {};
        return;
    }
    const float seconds = Time::UnscaledDeltaTime();
    MoveContent(_velocity * seconds);
    _velocity = _velocity * std::pow(kSpeedKeptPerSecond, seconds);
}

void ScrollView::OnDisable() {
    _isDragged = false;
    _velocity = {};
}

Vec2 ScrollView::MoveContent(Vec2 offset) {
    const Rect view = GetRectTransform().LocalRect();
    const Vec2 contentMin = content->LocalPosition().XY() + content->LocalRect().min;
    const Vec2 lowerSlack = view.min - contentMin;
    const Vec2 upperSlack = contentMin + content->Size() - view.Max();
    const Vec2 moved{horizontal ? Limit(offset.x, lowerSlack.x, upperSlack.x) : 0,
                     vertical ? Limit(offset.y, lowerSlack.y, upperSlack.y) : 0};
    _leftAt = content->anchoredPosition += moved;
    return moved;
}

}  // namespace fenwold
