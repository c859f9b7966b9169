#include "engine/ui/canvas_scaler.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace fenwold {

float CanvasScaler::ScaleFactor() const {
    const float byWidth = Screen::Size().x / referenceResolution.x;
    const float byHeight = Screen::Size().y / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
    // Blended as ratios, so that twice as wide and half as high cancel out at a weight of one half.
    return byWidth * std::pow(byHeight / byWidth, Clamp01(matchWidthOrHeight));
}

void CanvasScaler::OnEnable() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace fenwold
