#pragma once

#include "engine/ui/canvas_element.h"

namespace fenwold {

/// Cuts its branch to its rectangle (if that is turned, to the upright box around it).
class RectClip : public CanvasElement {
public:
    void Affect(CanvasState& state) const override;
};

}  // namespace fenwold
