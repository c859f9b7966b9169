/*
 * Turns sprites, pictures, text and plain rectangles into textured convex polygons on a render
 * target. A drawing call first asks Shows whether the result could be seen, then obtains a bitmap,
 * works out an affine map from its texels to the caller's space, cuts the shape where a fill asks
 * for it, and passes the pieces to Submit. Submit clips them, turns y to run down and draws them.
 * The calls share the current clip and the rehearsal flag, which scoped guards change; nested
 * clips must end in the reverse order of their creation.
 */
#include "engine/render/painter.h"

#include "engine/render/polygon.h"
#include "engine/render/render_target.h"
#include "engine/render/svg_image.h"
#include "engine/render/typeface.h"

namespace fenwold {
namespace {

constexpr int kSmallestEm = 16;
constexpr int kLargestEm = 512;
// Half a step of 8-bit alpha, so anything fainter would round to zero.
constexpr float kInvisibleAlpha = 0.5f / 255;
/// Anything with less area than this, in pixels, is not worth drawing.
constexpr float kInvisibleArea = 0.01f;

const Bitmap& White() {
    static const Bitmap white(1, 1, {0xFFFFFFFF});
    return white;
}

/// Lays `texels`, whose y runs down, over `rect`, whose y runs up.
Affine LayOver(Rect texels, Rect rect) {
    const Vec2 scale{rect.size.x / texels.size.x, -rect.size.y / texels.size.y};
    return {{scale.x, 0}, {0, scale.y}, Vec2{rect.min.x, rect.Max().y} - texels.min * scale};
}

Vec2 PixelsPerUnit(const Affine& toScreen) {
    return {toScreen.xAxis.Length(), toScreen.yAxis.Length()};
}

/// Calls `draw` with each convex piece of `shape` that shows when `whole` is filled that far.
template <class Draw>
void ForFilledPieces(const Polygon& shape, Rect whole, Fill fill, Draw&& draw) {
    if (fill.amount >= 1) return draw(shape);
    // Written as a negation so that a NaN amount draws nothing, as zero and negative ones do.
    if (!(fill.amount > 0)) return;

    if (fill.method != Fill::Method::Radial) {
        const Vec2 growth = fill.method == Fill::Method::Horizontal ? Vec2{1, 0} : Vec2{0, 1};
        return draw(shape.Cut(whole.Center() + growth * whole.size * (fill.amount - 0.5f), -growth));
    }

    const float sweep = fill.amount * 2 * kPi;
    // The hand points along (sin, cos) of the sweep, and this vector is at right angles to it,
    // towards the part already swept. At 0.25 the hand points right and this one up, which leaves
    // the top right quarter.
    const Vec2 behindTheHand{-std::cos(sweep), std::sin(sweep)};
    const bool isPastHalf = fill.amount > 0.5f;
    // More than half a turn is not convex, as a Polygon has to be, so the right half goes as one
    // piece and the swept part of the left half as another.
    if (isPastHalf) draw(shape.Cut(whole.Center(), {1, 0}));
    draw(shape.Cut(whole.Center(), {isPastHalf ? -1.0f : 1.0f, 0}).Cut(whole.Center(), behindTheHand));
}

/// One of the three bands that a sliced sprite falls into along an axis.
struct Band {
    /// The ends of what is drawn, which are the same as the neighbours'.
    float from;
    float to;
    float unitsPerTexel;
    /// Where the art would begin, if all of it were drawn at this scale.
    float origin;
};

/// Lays `texels` over the span from `from` to `to`. The borders are in texels, and drawn at `unitsPerTexel`
/// if there is room. A band that has no width has no `unitsPerTexel`.
std::array<Band, 3> Slice(float from, float to, float texels, float firstBorder, float lastBorder,
                          float unitsPerTexel) {
    // The scale at which the borders alone would fill the span. Borders of 20 and 20 texels over
    // 30 units give 0.75, so borders meant for a scale of 1 shrink to 15 units each and the middle
    // gets no width.
    const float room = std::abs(to - from) / std::max(firstBorder + lastBorder, 1.0f);
    // Negative for a span that runs downwards, as the rows in DrawSliced do.
    const float scale = std::copysign(std::min(unitsPerTexel, room), to - from);
    const float places[] = {from, from + firstBorder * scale, to - lastBorder * scale, to};
    const float lines[] = {0, firstBorder, texels - lastBorder, texels};

    std::array<Band, 3> bands;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Borders that meet leave no middle, so a sliver is stretched.
        constexpr float kSliver = 0.25f;
        const float stretch = (places[i + 1] - places[i]) / std::max(lines[i + 1] - lines[i], kSliver);
        // The ends reach half a texel into the margin, for a smooth edge.
        bands[i] = {places[i] - (lines[i] == 0 ? stretch / 2 : 0),
                    places[i + 1] + (lines[i + 1] == texels ? stretch / 2 : 0), stretch,
                    places[i] - lines[i] * stretch};
    }
    return bands;
}

}  // namespace

Painter::Painter(RenderTarget& target) : _target(target), _clip{{}, target.Size()} {
    SvgImage::BeginFrame();
}

Vec2 Painter::Size() const {
    return _target.Size();
}

bool Painter::HasTimeToSpare() const {
    return _target.IsWindow() && !SvgImage::IsFrameBusy();
}

bool Painter::CanWait() const {
    return _target.IsWindow() && !_isRehearsing;
}

void Painter::DrawSprite(const Sprite& sprite, Rect rect, const Paint& paint, Fill fill) {
    // Shows also rules out a zero determinant, which the inverses here and in Submit rely on.
    if (!sprite || !Shows(rect, paint)) return;
    const Affine& toScreen = paint.toScreen;
    const Vec2 pixels = rect.size * PixelsPerUnit(toScreen);
    const bool isUpright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    const Raster& raster = sprite._image->RasterFor({pixels, isUpright, CanWait()});

    if (isUpright && raster.texels.size == WholePixels(pixels)) {
        // One texel for each pixel is sharp only on the pixel grid.
        const Vec2 corner = toScreen.Apply(rect.Center()) - raster.texels.size / 2;
        // A sprite 32 pixels wide and centred on 100.3 would start at 84.3, so it is moved to 84.
        // The result goes back to local space, where the fill and the texel map both use the moved
        // rectangle.
        const Rect onGrid{{std::round(corner.x), std::round(corner.y)}, raster.texels.size};
        rect = Polygon(onGrid).Mapped(toScreen.Inverse()).Bounds();
    }

    const Affine texelsToLocal = LayOver(raster.texels, rect);
    ForFilledPieces(Polygon(raster.Visible()).Mapped(texelsToLocal), rect, fill,
                    [&](const Polygon& piece) { Submit(raster.bitmap, piece, texelsToLocal, paint); });
}

void Painter::DrawSliced(const Sprite& sprite, Rect rect, float borderScale, const Paint& paint, Fill fill) {
    if (!sprite.HasBorders() || !(borderScale > 0)) return DrawSprite(sprite, rect, paint, fill);
    if (!Shows(rect, paint)) return;
    const auto [left, top, right, bottom] = sprite.Borders();
    // The raster is requested for the size at which the borders appear, not for the stretched
    // rectangle.
    const Vec2 pixels = sprite.Size() * PixelsPerUnit(paint.toScreen) * borderScale;
    const Raster& raster = sprite._image->RasterFor({pixels, false, CanWait()});

    const Vec2 texels = raster.texels.size;
    // Texels per unit of the sprite: 128 texels for 64 units give 2, so a border of 10 units is 20
    // texels, and at a border scale of 1 a texel covers half a unit.
    const Vec2 density{texels.x / sprite.Size().x, texels.y / sprite.Size().y};
    const auto columns = Slice(rect.min.x, rect.Max().x, texels.x, left * density.x, right * density.x,
                               borderScale / density.x);
    const auto rows = Slice(rect.Max().y, rect.min.y, texels.y, top * density.y, bottom * density.y,
                            borderScale / density.y);
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            // A missing border or a squeezed-out middle has a scale of zero, and its map could not
            // be inverted.
            if (column.unitsPerTexel == 0 || row.unitsPerTexel == 0) continue;
            const Vec2 scale{column.unitsPerTexel, row.unitsPerTexel};
            const Affine texelsToLocal{
                {scale.x, 0}, {0, scale.y}, Vec2{column.origin, row.origin} - raster.texels.min * scale};
            const Rect band{{column.from, row.to}, {column.to - column.from, row.from - row.to}};
            const Polygon cell(Intersection(band, Polygon(raster.Visible()).Mapped(texelsToLocal).Bounds()));
            // The fill is measured on the whole rectangle, so its edge runs on from one cell to
            // the next.
            ForFilledPieces(cell, rect, fill, [&](const Polygon& piece) {
                Submit(raster.bitmap, piece, texelsToLocal, paint);
            });
        }
    }
}

void Painter::DrawPicture(const Picture& picture, Rect rect, const Paint& paint) {
    if (picture && Shows(rect, paint)) {
        Submit(*picture._pixels, Polygon(rect), LayOver({{}, picture.Size()}, rect), paint);
    }
}

void Painter::DrawText(std::string_view text, Vec2 start, float size, const TextStyle& style,
                       const Paint& paint) {
    Typeface& typeface = Typeface::Instance();
    // The length counts bytes, of which UTF-8 has at least one per letter, so letters beyond ASCII
    // only widen the estimate.
    const Rect generousBounds{start - Vec2{size, size},
                              Vec2{static_cast<float>(text.size()) * 1.5f + 2, 3} * size};
    if (!Shows(generousBounds, paint)) return;
    const Vec2 scale = PixelsPerUnit(paint.toScreen);
    const int emPixels =
        LadderSize(size * std::max(scale.x, scale.y) * kOversampling, kSmallestEm, kLargestEm);

    auto drawLayer = [&](int outline, Color color) {
        const Paint layer{paint.toScreen, color * paint.tint, paint.flash};
        if (layer.tint.a < kInvisibleAlpha) return;
        typeface.LayOut(text, [&](char32_t letter, float x) {
            if (letter <= U' ') return;
            const Raster& glyph = typeface.Glyph(letter, emPixels, outline);
            const Affine texelsToLocal = LayOver(glyph.texels, {start + Vec2{x * size, 0}, {size, size}});
            Submit(glyph.bitmap, Polygon(glyph.Visible()).Mapped(texelsToLocal), texelsToLocal, layer);
        });
    };
    // All outlines first, or each would cut into the letter before it.
    const int outline = RoundToInt(Clamp01(style.outlineWidth) * static_cast<float>(emPixels));
    if (outline > 0) drawLayer(outline, style.outline);
    drawLayer(0, style.face);
}

void Painter::DrawRect(Rect rect, const Paint& paint) {
    if (Shows(rect, paint)) Submit(White(), Polygon(rect), {}, paint);
}

bool Painter::Shows(Rect rect, const Paint& paint) const {
    // The determinant turns local area into pixels, however the shape is turned. The test below is
    // a negation, so NaN counts as hidden, and a positive width with a positive area implies a
    // positive height.
    const float area = rect.size.x * rect.size.y * std::abs(paint.toScreen.Determinant());
    if (!(paint.tint.a >= kInvisibleAlpha && rect.size.x > 0 && area > kInvisibleArea &&
          std::isfinite(area))) {
        return false;
    }
    const Vec2 overlap = Intersection(Polygon(rect).Mapped(paint.toScreen).Bounds(), _clip).size;
    return overlap.x > 0 && overlap.y > 0;
}

void Painter::Submit(const Bitmap& bitmap, const Polygon& shape, const Affine& texelsToLocal,
                     const Paint& paint) {
    // Returning this late lets a rehearsal make its rasters first.
    if (_isRehearsing) return;
    const Affine flip{{1, 0}, {0, -1}, {0, Size().y}};
    const Polygon pixels = shape.Mapped(paint.toScreen).Within(_clip).Mapped(flip);
    if (pixels.IsEmpty()) return;
    // Inverts the whole chain from texels through local space and the screen to the flipped
    // pixels.
    const Affine pixelsToTexels = (flip * paint.toScreen * texelsToLocal).Inverse();
    _target.Draw(bitmap, pixels, pixelsToTexels, paint.tint);
    if (paint.flash > 0) {
        _target.Draw(bitmap.Silhouette(), pixels, pixelsToTexels,
                     Color{}.WithAlpha(paint.flash * paint.tint.a));
    }
}

Painter::Clip::Clip(Painter& painter, Rect rect, const Affine& toScreen)
    : _painter(painter), _outer(painter._clip) {
    // Intersecting with the outer clip lets a nested one narrow the area but not widen it.
    painter._clip = Intersection(_outer, Polygon(rect).Mapped(toScreen).Bounds());
}

Painter::Clip::~Clip() {
    _painter._clip = _outer;
}

}  // namespace fenwold
