#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace fenwold {

class FruitManager;

/// A row of dots from its object straight down to whatever lies below: a fruit, or the floor.
class Guideline : public Renderer {
public:
    void Draw(Painter& painter, const Affine& toScreen) const override;

    Ref<FruitManager> fruitManager;
    Sprite dot;
    /// In world units.
    float dotSize = 0;
    float spacing = 1;
    float floorY = 0;

private:
    float Length() const;
};

}  // namespace fenwold
