/*
 * Draws tinted bitmaps into an array of pixels, row by row. For each row, `Crossing` gives the
 * stretch inside the shape, `FirstPixelFrom` turns it into pixels, and `BlendSpan` lays the texels
 * over what is there. They come straight from the bitmap where texels and pixels coincide,
 * otherwise from a buffer. No row depends on another, so bands drawn apart add up to the same
 * picture.
 */
#include "engine/render/software_target.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/polygon.h"
#include "engine/render/spans.h"

namespace fenwold {
namespace {

constexpr int kMaxSide = 16384;

/// The first pixel whose centre is at or past `edge`. The edge is rounded first, so that two shapes which
/// share it agree on who has the pixel.
int FirstPixelFrom(float edge, int limit) {
    constexpr int kSteps = 256;
    if (!(edge > 0)) return 0;
    const int steps = static_cast<int>(std::min(edge, static_cast<float>(limit)) * kSteps + 0.5f);
    // In 256ths, pixel p has its centre at 256p + 128, and this is the smallest p that reaches
    // `steps`. An edge at 2.5 is 640 steps and gives pixel 2; one at 2.51 is 643 and gives 3.
    return (steps + kSteps / 2 - 1) / kSteps;
}

/// Where the level line at `y` enters and leaves the shape.
std::pair<float, float> Crossing(const Polygon& shape, float y) {
    float left = kMaxSide;
    float right = 0;
    Vec2 from = shape.Corners().back();
    for (Vec2 to : shape.Corners()) {
        // Horizontal edges fail this test, so the division is never by zero. A row that meets no
        // edge keeps `left` beyond `right` and is skipped later. Only the outermost crossings
        // count, so the shape has to be convex.
        if ((from.y <= y) != (to.y <= y)) {
            const float x = Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
            left = std::min(left, x);
            right = std::max(right, x);
        }
        from = to;
    }
    return {left, right};
}

bool IsPixelForTexel(const Affine& map) {
    auto near = [](Vec2 a, Vec2 b, float tolerance) { return (a - b).Length() < tolerance; };
    // Over 16384 pixels, an axis off by 1e-5 drifts about 0.16 of a texel, too little to leave the
    // right one.
    return near(map.xAxis, {1, 0}, 1e-5f) && near(map.yAxis, {0, 1}, 1e-5f) &&
           near(map.origin, {std::round(map.origin.x), std::round(map.origin.y)}, 0.01f);
}

}  // namespace

SoftwareTarget::SoftwareTarget(int width, int height, bool isWindow)
    : _width(width), _height(height), _isWindow(isWindow) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
        throw std::invalid_argument(fmt::format("Cannot draw a picture of {} x {} pixels", width, height));
    }
    _pixels.resize(static_cast<std::size_t>(width) * height);
}

void SoftwareTarget::Clear(Color color) {
    ClearRows({0, _height}, color);
}

void SoftwareTarget::Draw(const Bitmap& bitmap, const Polygon& shape, const Affine& pixelsToTexels,
                          Color tint) {
    DrawRows({0, _height}, bitmap, shape, pixelsToTexels, tint);
}

void SoftwareTarget::ClearRows(Rows rows, Color color) {
    FillSpan(ToTexel(color), Row(rows.first), (rows.end - rows.first) * _width);
}

void SoftwareTarget::DrawRows(Rows rows, const Bitmap& bitmap, const Polygon& shape,
                              const Affine& pixelsToTexels, Color tint) {
    // Each call has its own buffer, so threads do not share it. The constructor's limit on the
    // width keeps a row within it.
    std::array<Texel, kMaxSide> samples;
    const Texel tintTexel = ToTexel(tint);
    const bool isPlain = bitmap.Width() < 2 || bitmap.Height() < 2;
    const bool isAligned = IsPixelForTexel(pixelsToTexels);
    const Rect bounds = shape.Bounds();
    // `SampleSpan` needs two texels each way, so a thinner bitmap counts as one colour, tinted
    // once for all rows.
    if (isPlain) FillSpan(TintTexel(*bitmap.Row(0), tintTexel), samples.data(), _width);

    const int endRow = FirstPixelFrom(bounds.Max().y, rows.end);
    for (int y = std::max(FirstPixelFrom(bounds.min.y, _height), rows.first); y < endRow; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        // A row that rounding gave to the shape may lie a hair outside it.
        const auto [left, right] = Crossing(shape, std::max(centreY, bounds.min.y));
        const int x = FirstPixelFrom(left, _width);
        const int count = FirstPixelFrom(right, _width) - x;
        if (count <= 0) continue;

        const Vec2 first = pixelsToTexels.Apply({static_cast<float>(x) + 0.5f, centreY});
        const Vec2 last = first + pixelsToTexels.xAxis * static_cast<float>(count - 1);
        const Texel* source = samples.data();
        if (!isPlain) {
            const bool isInside = first.x >= 0 && first.y >= 0 &&
                                  last.x < static_cast<float>(bitmap.Width()) - 0.25f &&
                                  first.y < static_cast<float>(bitmap.Height());
            if (isAligned && isInside) {
                source = bitmap.Row(static_cast<int>(first.y)) + static_cast<int>(first.x);
            } else {
                SampleSpan(bitmap, first, last, samples.data(), count);
            }
            if (tintTexel != kOpaqueWhite) {
                // The result goes into the buffer, as `source` may point into the bitmap itself.
                TintSpan(source, tintTexel, samples.data(), count);
                source = samples.data();
            }
        }
        BlendSpan(source, Row(y) + x, count);
    }
}

}  // namespace fenwold
