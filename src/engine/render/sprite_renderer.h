#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace fenwold {

/// A sprite in the world. A negative scale on its object mirrors it.
class SpriteRenderer : public Renderer {
public:
    static constexpr float kSpriteUnitsPerWorldUnit = 100;

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite shown, int order = 0, Vec2 worldSize = {});

    Sprite sprite;
    /// In world units. Left at zero, it is the sprite's own size.
    Vec2 size;
    /// The point that lies on the object's position, as a share of the size from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    Color color;
    /// At 1 the sprite is a white silhouette.
    float flash = 0;

    Vec2 DrawnSize() const { return size == Vec2{} ? sprite.Size() / kSpriteUnitsPerWorldUnit : size; }
    void Draw(Painter& painter, const Affine& toScreen) const override;
};

}  // namespace fenwold
