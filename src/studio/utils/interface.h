#pragma once

#include "engine/core/delegate.h"

namespace fenwold {

class CanvasScaler;
class RectTransform;
class ScrollView;
class Transform;

namespace Utils {

/// Whether the pointer is over the interface, leaving aside what lies on the layer "Ignore Raycast".
bool HasElementAtMousePos();

/// Scrolls `child` to the scroll view's own origin. Without a duration it jumps there, with no delay.
void SnapTo(ScrollView& scroller, RectTransform& child, float duration, float delay = 0,
            Action onComplete = {});

/// Canvas units to a screen pixel: the panel manager's reference resolution, matched as `canvasScaler` does.
float GetCanvasScaleFactor(const CanvasScaler& canvasScaler);

/// How far an edge lies inside its anchor.
void SetLeft(RectTransform& rt, float left);
void SetRight(RectTransform& rt, float right);
void SetTop(RectTransform& rt, float top);
void SetBottom(RectTransform& rt, float bottom);

/// The children are still there until the end of the frame.
void DestroyChildren(Transform& parent);
void DestroyChildrenImmediate(Transform& parent);

}  // namespace Utils
}  // namespace fenwold
