#include "studio/utils/interface.h"

#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "studio/ui/gui_manager.h"
#include "studio/utils/mv_input.h"

namespace fenwold::Utils {

bool HasElementAtMousePos() {
    static const int kIgnored = Layers::IndexOf("Ignore Raycast");
    return std::ranges::any_of(
        EventSystem::RaycastAll(MVInput::GetMousePosition()),
        [](const Ref<Graphic>& hit) { return hit->GetSceneObject().layer != kIgnored; });
}

void SnapTo(ScrollView& scroller, RectTransform& child, float duration, float delay, Action onComplete) {
    RectTransform& content = *scroller.content;
    Vec2 target = scroller.GetTransform().InverseTransformPoint(content.Position()).XY();
    const Vec3 childPosition = scroller.GetTransform().InverseTransformPoint(child.Position());
    if (scroller.horizontal) target.x -= childPosition.x;
    if (scroller.vertical) target.y -= childPosition.y;

    if (duration > 0) {
        Tweens::AnchorPos(content, target, duration).SetDelay(delay).OnComplete(std::move(onComplete));
    } else {
        content.anchoredPosition = target;
        onComplete();
    }
}

float GetCanvasScaleFactor(const CanvasScaler& canvasScaler) {
    const Vec2 reference = GUIManager::Instance()->rootCanvasScaler->referenceResolution;
    const float byWidth = reference.x / Screen::Size().x;
    const float byHeight = reference.y / Screen::Size().y;
    switch (canvasScaler.screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight:
            return Lerp(byWidth, byHeight, Clamp01(canvasScaler.matchWidthOrHeight));
        case ScreenMatchMode::Expand:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::min(byWidth, byHeight);
    }
    return 1;
}

void SetLeft(RectTransform& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void SetRight(RectTransform& rt, float right) {
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void SetTop(RectTransform& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

void SetBottom(RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

void DestroyChildren(Transform& parent) {
    for (int i = parent.ChildCount() - 1; i >= 0; --i) parent.GetChild(i).Destroy();
}

void DestroyChildrenImmediate(Transform& parent) {
    for (int i = parent.ChildCount() - 1; i >= 0; --i) parent.GetChild(i).DestroyImmediate();
}

}  // namespace fenwold::Utils
