/*
 * Draws the canvases of one pass by walking each root's tree and handing every graphic or particle
 * system the state it inherits. The screen size is checked first, so that the roots are refitted
 * before any state is worked out from them.
 */
#include "engine/ui/canvas_drawing.h"

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace fenwold {
namespace {

void DrawComponent(Painter& painter, Component& component, const CanvasState& state) {
    if (state.alpha <= 0) return;
    auto* graphic = dynamic_cast<Graphic*>(&component);
    const auto* particles = graphic ? nullptr : dynamic_cast<const ParticleSystem*>(&component);
    if (!graphic && !particles) return;

    // Stays in scope until the function ends, and so spans the guarded call below.
    const Painter::Clip clip(painter, state.clip, {});
    RunGuarded([&] {
        graphic ? graphic->Draw(painter, state) : particles->Draw(painter, state.toScreen, state.alpha);
    });
}

}  // namespace

void DrawCanvases(Painter& painter, CanvasPass pass) {
    Canvas::FollowScreen();
    for (const Canvas* canvas : Canvas::Roots()) {
        // A system canvas belongs to the pass over the world even if its order is negative.
        const bool isBackdrop = canvas->sortingOrder < 0 && !canvas->isSystem;
        if (isBackdrop != (pass == CanvasPass::BehindWorld)) continue;
        const Transform& root = canvas->GetTransform();
        WalkShown(root, StateOf(root), [&](Component& component, const CanvasState& state) {
            DrawComponent(painter, component, state);
        });
    }
}

}  // namespace fenwold
