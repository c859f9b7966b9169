#pragma once

#include <span>

#include "engine/ui/canvas_element.h"

namespace fenwold {

class Camera;

/// Shows the interface rectangles below it, parents first. A root canvas (one with none above it) covers the
/// screen, so the interface's world space is screen pixels from the bottom left. Disabling a canvas, root or
/// nested, hides its branch from the eye and the pointer, while the branch's components go on running.
/// A `ParticleSystem` in the branch is drawn in its place among the graphics.
class Canvas : public CanvasElement {
public:
    /// Among root canvases, a higher one is in front. Below 0 it is a backdrop, drawn behind the world.
    int sortingOrder = 0;
    /// A root that belongs to the device and not to the game, such as an ad. It is in front of all others,
    /// and still takes the pointer while the engine is suspended.
    bool isSystem = false;
    /// The camera whose picture this canvas lies over; nothing for a plain overlay. It changes no position.
    Ref<Camera> worldCamera;

    bool IsRoot() const;
    Canvas& Root();
    Vec2 PixelSize() const;
    /// Screen pixels per unit of the root canvas.
    float ScaleFactor();

    /// Makes a root cover the screen, at its scaler's scale. Nothing for a nested canvas.
    void FitToScreen();
    /// Refits the roots if the screen has changed size.
    static void FollowScreen();
    /// The enabled roots, back to front. Valid until the next call.
    static std::span<Canvas* const> Roots();

    void Affect(CanvasState& state) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fenwold
