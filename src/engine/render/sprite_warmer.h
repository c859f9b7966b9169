#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace fenwold {

/// Rasterises world sprites before they are first shown, so that showing them does not stall a frame. It
/// does one each time a camera draws it, at that camera's scale, and so starts behind the loading screen.
class SpriteWarmer : public Renderer {
public:
    /// Notes the sprites on and below `sample`, shown or not. What is noted last is warmed first.
    void AddSpritesOf(const Transform& sample);

    void Draw(Painter& painter, const Affine& toScreen) const override;

private:
    struct Entry {
        Sprite sprite;
        Vec2 worldSize;
    };

    mutable std::vector<Entry> _waiting;
};

}  // namespace fenwold
