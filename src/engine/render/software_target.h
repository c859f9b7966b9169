#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "engine/render/render_target.h"

namespace fenwold {

/// Draws into memory: for pictures, and for a window on a machine with no graphics card. SDL's own software
/// renderer will not do, as it neither filters turned sprites nor places anything between two pixels.
class SoftwareTarget : public RenderTarget {
public:
    /// From `first` to just before `end`.
    struct Rows {
        int first;
        int end;
    };

    /// Throws for a size that no screen or picture could have.
    SoftwareTarget(int width, int height, bool isWindow = false);

    Vec2 Size() const override { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    bool IsWindow() const override { return _isWindow; }
    void Clear(Color color) override;
    void Draw(const Bitmap& bitmap, const Polygon& shape, const Affine& pixelsToTexels, Color tint) override;

    // The same within some rows. Several threads may call these at once, each for rows of its own.
    void ClearRows(Rows rows, Color color);
    void DrawRows(Rows rows, const Bitmap& bitmap, const Polygon& shape, const Affine& pixelsToTexels,
                  Color tint);

    Texel* Pixels() { return _pixels.data(); }
    Picture ToPicture() && { return Picture(Bitmap(_width, _height, std::move(_pixels))); }

private:
    Texel* Row(int y) { return _pixels.data() + static_cast<std::size_t>(y) * _width; }

    int _width;
    int _height;
    bool _isWindow;
    std::vector<Texel> _pixels;
};

}  // namespace fenwold
