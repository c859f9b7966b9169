#pragma once

#include "engine/core/component.h"

namespace fenwold {

class Painter;

/// Something that cameras draw in the world: lower orders first, and equal ones in the order of the tree.
/// Below a `RectTransform` nothing is drawn by cameras; that is the canvases' business.
class Renderer : public Component {
public:
    int sortingOrder = 0;

    /// `toScreen` maps the object's own space to the painter's pixels.
    virtual void Draw(Painter& painter, const Affine& toScreen) const = 0;
};

/// The renderers on and below its object are sorted among themselves, and drawn together at this order.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace fenwold
