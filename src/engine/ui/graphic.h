#pragma once

#include "engine/ui/canvas_element.h"

namespace fenwold {

class Painter;

/// Something that a canvas draws in an interface rectangle. A plain `Graphic` draws nothing, and so makes an
/// invisible area that catches the pointer.
class Graphic : public Component {
public:
    Color color;
    /// Multiplies `color`. It belongs to the button that has this graphic as its target.
    Color tint;
    /// Whether the pointer stops at this rectangle, however transparent it is.
    bool raycastTarget = true;

    /// On a shown canvas, not faded to nothing, and at least partly inside the screen and its clips.
    bool IsVisible() const;

    virtual void Draw(Painter& /*painter*/, const CanvasState& /*state*/) {}

protected:
    Color DrawnColor(const CanvasState& state) const;
};

}  // namespace fenwold
