#pragma once

#include "engine/core/math.h"

namespace fenwold {

class Bitmap;
class Polygon;

/// The one operation that all drawing comes down to, done by the graphics card or in software.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    virtual Vec2 Size() const = 0;
    /// A window has more frames to come, so sharper art can wait for one of them. A picture has only this
    /// one.
    virtual bool IsWindow() const = 0;

    virtual void Clear(Color color) = 0;
    /// Blends the bitmap, filtered and tinted, over the pixels whose centres are in `shape`. Pixels and
    /// texels both count from the top left.
    virtual void Draw(const Bitmap& bitmap, const Polygon& shape, const Affine& pixelsToTexels,
                      Color tint) = 0;
};

}  // namespace fenwold
