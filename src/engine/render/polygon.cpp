/*
 * Cuts and maps small convex polygons held in a fixed array, so that clipping allocates no memory.
 */
#include "engine/render/polygon.h"

namespace fenwold {

Polygon::Polygon(Rect rect)
    : _corners{rect.min, Vec2{rect.Max().x, rect.min.y}, rect.Max(), Vec2{rect.min.x, rect.Max().y}},
      _count(4) {}

void Polygon::Add(Vec2 corner) {
    // Cutting a convex shape adds at most one corner, so a rectangle cut six times has at most 10
    // of the 12.
    if (_count < kMaxCorners) _corners[_count++] = corner;
}

Rect Polygon::Bounds() const {
    Vec2 low = _corners[0];
    Vec2 high = low;
    for (Vec2 corner : Corners()) {
        low = Min(low, corner);
        high = Max(high, corner);
    }
    return {low, high - low};
}

Polygon Polygon::Mapped(const Affine& map) const {
    Polygon mapped;
    for (Vec2 corner : Corners()) mapped.Add(map.Apply(corner));
    return mapped;
}

Polygon Polygon::Cut(Vec2 point, Vec2 inward) const {
    auto depth = [&](Vec2 corner) {
        return (corner.x - point.x) * inward.x + (corner.y - point.y) * inward.y;
    };
    Polygon kept;
    for (std::size_t i = 0; i < _count; ++i) {
        const Vec2 from = _corners[i];
        const Vec2 to = _corners[(i + 1) % _count];
        if (depth(from) >= 0) kept.Add(from);
        // Depths of 3 and -1 put the new corner 3 / 4 of the way along. A corner exactly on the
        // line has depth 0 and is kept above, without a second one here.
        if (depth(from) * depth(to) < 0) kept.Add(Lerp(from, to, depth(from) / (depth(from) - depth(to))));
    }
    return kept;
}

Polygon Polygon::Within(Rect rect) const {
    const Rect bounds = Bounds();
    if (rect.Contains(bounds.min) && rect.Contains(bounds.Max())) return *this;
    return Cut(rect.min, {1, 0}).Cut(rect.min, {0, 1}).Cut(rect.Max(), {-1, 0}).Cut(rect.Max(), {0, -1});
}

Rect Intersection(Rect a, Rect b) {
    const Vec2 low = Max(a.min, b.min);
    // Spans 0 to 2 and 5 to 6 would give a size of -3, which is raised to 0.
    return {low, Max(Min(a.Max(), b.Max()) - low, {})};
}

}  // namespace fenwold
