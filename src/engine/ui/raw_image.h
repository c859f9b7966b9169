#pragma once

#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace fenwold {

/// Finished pixels, stretched over an interface rectangle.
class RawImage : public Graphic {
public:
    Picture picture;
    /// Shown while there is no picture.
    Sprite sprite;

    void Draw(Painter& painter, const CanvasState& state) override;
};

}  // namespace fenwold
