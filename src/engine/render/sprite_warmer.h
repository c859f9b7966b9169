#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace fenwold {

/// Rasterises world sprites before they are first shown, so that showing them does not stall a frame. It
/// works in what time a window's frames have to spare, at the camera's scale, from behind the loading screen
/// on.
class SpriteWarmer : public Renderer {
public:
    /// Last, so that it sees how much the frame has had to do already.
    SpriteWarmer() { sortingOrder = INT32_MAX; }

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
