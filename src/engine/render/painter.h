#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/text_style.h"

namespace fenwold {

class Bitmap;
class Polygon;
class RenderTarget;

/// Where and how something is drawn.
struct Paint {
    /// From the space that shapes are given in, y up, to the target's pixels from its bottom left.
    Affine toScreen;
    /// Multiplies the colours.
    Color tint;
    /// At 1 a sprite is a white silhouette.
    float flash = 0;
};

/// The part of a sprite that shows. Horizontal grows from the left, vertical from the bottom and radial
/// clockwise from the top.
struct Fill {
    enum class Method { Horizontal, Vertical, Radial };

    Method method = Method::Horizontal;
    float amount = 1;
};

/// Draws one frame, back to front.
class Painter {
public:
    explicit Painter(RenderTarget& target);

    /// Of the target, in pixels.
    Vec2 Size() const;
    /// This is a window's frame, and it could rasterise one thing more without being late.
    bool HasTimeToSpare() const;

    /// Stretched over `rect`.
    void DrawSprite(const Sprite& sprite, Rect rect, const Paint& paint, Fill fill = {});
    /// The sprite's borders are drawn at `borderScale` times their size, or less if they would not fit.
    void DrawSliced(const Sprite& sprite, Rect rect, float borderScale, const Paint& paint, Fill fill = {});
    void DrawPicture(const Picture& picture, Rect rect, const Paint& paint);
    /// One line of UTF-8 whose baseline begins at `start`; `Font` measures it.
    void DrawText(std::string_view text, Vec2 start, float size, const TextStyle& style, const Paint& paint);
    /// In the tint's colour.
    void DrawRect(Rect rect, const Paint& paint);

    /// While it lasts, drawing stays within the upright bounds of `rect` and within any clip around it.
    class Clip {
    public:
        Clip(Painter& painter, Rect rect, const Affine& toScreen);
        ~Clip();
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

    private:
        Painter& _painter;
        Rect _outer;
    };

    /// While it lasts, drawing makes the rasters that it needs and shows nothing.
    class Rehearsal {
    public:
        explicit Rehearsal(Painter& painter) : _painter(painter) { _painter._isRehearsing = true; }
        ~Rehearsal() { _painter._isRehearsing = false; }
        Rehearsal(const Rehearsal&) = delete;
        Rehearsal& operator=(const Rehearsal&) = delete;

    private:
        Painter& _painter;
    };

private:
    bool CanWait() const;
    bool Shows(Rect rect, const Paint& paint) const;
    void Submit(const Bitmap& bitmap, const Polygon& shape, const Affine& texelsToLocal, const Paint& paint);

    RenderTarget& _target;
    Rect _clip;
    bool _isRehearsing = false;
};

}  // namespace fenwold
