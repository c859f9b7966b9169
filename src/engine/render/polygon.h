#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace fenwold {

/// A small convex shape, as it is cut down on its way to the screen.
class Polygon {
public:
    /// A rectangle, cut twice by a fill and four times by a clip, with room to spare.
    static constexpr std::size_t kMaxCorners = 12;

    explicit Polygon(Rect rect);

    std::span<const Vec2> Corners() const { return {_corners.data(), _count}; }
    bool IsEmpty() const { return _count < 3; }
    Rect Bounds() const;

    Polygon Mapped(const Affine& map) const;
    /// What lies on the side that `inward` points to, of the line through `point`.
    Polygon Cut(Vec2 point, Vec2 inward) const;
    Polygon Within(Rect rect) const;

private:
    Polygon() = default;
    void Add(Vec2 corner);

    std::array<Vec2, kMaxCorners> _corners;
    std::size_t _count = 0;
};

/// Has no area if the two do not meet.
Rect Intersection(Rect a, Rect b);

}  // namespace fenwold
