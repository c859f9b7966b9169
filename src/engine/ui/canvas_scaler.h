#pragma once

#include "engine/core/component.h"

namespace fenwold {

enum class ScreenMatchMode {
    MatchWidthOrHeight,
    /// The canvas is never smaller than the reference on either axis.
    Expand,
    /// The canvas is never larger than the reference on either axis.
    Shrink,
};

/// Scales the root canvas of its object so that a layout made for one resolution suits any screen.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    /// From 0 (the width matches the reference) to 1 (the height does).
    float matchWidthOrHeight = 0;

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

protected:
    void OnEnable() override;
};

}  // namespace fenwold
