/*
 * Sets up a root canvas for interface tests and converts its centre-based units to pixels or to
 * screen fractions.
 */
#pragma once

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "support/engine_test.h"

namespace fenwold {

/// A root canvas of 1080 x 1920 units on the 540 x 960 screen. Points are canvas units from its centre.
class UiTest : public EngineTest {
protected:
    static RectTransform& AddRoot(int sortingOrder = 0) {
        RectTransform& rect = Scene::Root().CreateRect();
        rect.Add<Canvas>().sortingOrder = sortingOrder;
        rect.Add<CanvasScaler>();
        return rect;
    }

    static RectTransform& AddRect(Transform& parent, Vec2 position = {}, Vec2 size = {200, 200}) {
        return parent.CreateRect().Place(position, size);
    }

    // Pixels count upwards from the bottom: (0, 480) becomes (270, 720).
    Vec2 Pixel(Vec2 point) const { return root.TransformPoint(point).XY(); }
    // Fractions count downwards from the top, hence the flipped y: the same point becomes (0.5,
    // 0.25).
    Vec2 Place(Vec2 point) const {
        return {Pixel(point).x / Screen::Size().x, 1 - Pixel(point).y / Screen::Size().y};
    }

    RectTransform& root = AddRoot();
};

// Takes anything with an x and a y and ignores further components. The distance has to stay below
// 0.01.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return (Vec2{arg.x, arg.y} - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01f;
}

}  // namespace fenwold
