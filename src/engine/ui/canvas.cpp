/*
 * Keeps the enabled canvases in one list, derives the roots and their order from it on request,
 * and fits each root to the screen. Whether a canvas is a root is looked up in the tree each time
 * and not stored.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas_scaler.h"

namespace fenwold {
namespace {

// Nested ones too: a canvas may be moved, and so become a root or cease to be one.
std::vector<Canvas*> enabledCanvases;
std::vector<Canvas*> sortedRoots;
Vec2 fittedScreen;

Canvas* CanvasAbove(const Canvas& canvas) {
    const Transform* parent = canvas.GetTransform().Parent();
    return parent ? parent->GetComponentInParent<Canvas>().Get() : nullptr;
}

bool IsBehind(const Canvas* a, const Canvas* b) {
    // The system flag is compared first: a system canvas of order -5 is still in front of an
    // ordinary one of order 100.
    return std::pair(a->isSystem, a->sortingOrder) < std::pair(b->isSystem, b->sortingOrder);
}

}  // namespace

bool Canvas::IsRoot() const {
    return !CanvasAbove(*this);
}

Canvas& Canvas::Root() {
    Canvas* above = CanvasAbove(*this);
    return above ? above->Root() : *this;
}

Vec2 Canvas::PixelSize() const {
    return Screen::Size();
}

float Canvas::ScaleFactor() {
    const Ref<CanvasScaler> scaler = Root().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    const float scale = ScaleFactor();
    RectTransform& rect = GetRectTransform();
    // On a 1080 by 1920 screen at scale 2, the rectangle is 540 by 960 units.
    rect.Place(Screen::Size() * rect.pivot, Screen::Size() / scale);
    rect.SetScale(scale);
}

void Canvas::FollowScreen() {
    if (std::exchange(fittedScreen, Screen::Size()) == Screen::Size()) return;
    for (Canvas* canvas : enabledCanvases) canvas->FitToScreen();
}

std::span<Canvas* const> Canvas::Roots() {
    // Inserting in place keeps equals in the order enabled and, unlike a stable sort, allocates nothing.
    sortedRoots.clear();
    for (Canvas* canvas : enabledCanvases) {
        if (canvas->IsRoot())
            sortedRoots.insert(std::ranges::upper_bound(sortedRoots, canvas, IsBehind), canvas);
    }
    return sortedRoots;
}

void Canvas::Affect(CanvasState& state) const {
    // It can only hide. A nested canvas that is enabled cannot bring back a branch that one above
    // it has hidden.
    if (!Enabled()) state.isShown = false;
}

void Canvas::Awake() {
    FitToScreen();
}

void Canvas::OnEnable() {
    // `FollowScreen` passes over disabled canvases, so the screen may have changed since the last
    // fit.
    FitToScreen();
    enabledCanvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

}  // namespace fenwold
