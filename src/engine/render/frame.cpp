/*
 * Paints a frame from back to front, for any target; a screenshot takes the same path into a
 * buffer of the screen's size.
 */
#include "engine/render/frame.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/software_target.h"
#include "engine/ui/canvas_drawing.h"

namespace fenwold {

void DrawFrame(RenderTarget& target) {
    const Ref<Camera> camera = Camera::Main();
    // Full alpha keeps the frame opaque. Without a camera, the canvases are still drawn, over
    // black.
    target.Clear(camera ? camera->background.WithAlpha(1) : Color::Hex(0x000000));
    Painter painter(target);
    DrawCanvases(painter, CanvasPass::BehindWorld);
    if (camera) camera->Draw(painter);
    DrawCanvases(painter, CanvasPass::OverWorld);
}

Picture TakeScreenshot() {
    SoftwareTarget target(Screen::Width(), Screen::Height());
    DrawFrame(target);
    return std::move(target).ToPicture();
}

}  // namespace fenwold
