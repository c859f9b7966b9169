#pragma once

#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace fenwold {

enum class ImageType {
    /// The sprite over the rectangle. One that has borders is sliced: only its middle stretches.
    Simple,
    /// The same, of which only `fillAmount` shows.
    Filled,
    /// The rectangle in plain colour, with no sprite.
    Solid,
};

/// A sprite in an interface rectangle. With no sprite it draws nothing, unless it is `Solid`.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite art) : sprite(art) {}

    Sprite sprite;
    ImageType type = ImageType::Simple;
    /// Fits the sprite inside the rectangle, centred, instead of stretching or slicing it.
    bool preserveAspect = false;
    /// Canvas units per unit of a sliced sprite's borders.
    float borderScale = 1;

    float fillAmount = 1;
    Fill::Method fillMethod = Fill::Method::Horizontal;

    void Draw(Painter& painter, const CanvasState& state) override;
};

}  // namespace fenwold
