#pragma once

#include "engine/core/transform.h"

namespace fenwold {

/// A rectangle of the interface, held to its parent's by anchors: shares of the parent's size, from (0, 0) at
/// the bottom left to (1, 1). Its place and size are worked out when asked for, so they are never stale.
class RectTransform : public Transform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point that the rectangle is placed by, and turns and scales about, as a share of its own size.
    Vec2 pivot{0.5f, 0.5f};
    /// Of the pivot, from the anchors.
    Vec2 anchoredPosition;
    /// The size beyond the span of the anchors.
    Vec2 sizeDelta;

    /// A fixed size, `position` away from one point of the parent.
    RectTransform& Place(Vec2 position, Vec2 size, Vec2 anchor = {0.5f, 0.5f});
    /// Fills the parent, less `margin` on each side.
    RectTransform& Stretch(Vec2 margin = {});

    Vec2 Size() const;
    /// Keeps the anchors.
    void SetSize(Vec2 size);
    /// In the rectangle's own space, whose origin is the pivot.
    Rect LocalRect() const;

    /// The bottom-left corner, from `anchorMin`; setting it leaves the opposite corner in place.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    /// The top-right corner, from `anchorMax`.
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;
    RectTransform* AsRect() override { return this; }

private:
    void SetOffsets(Vec2 min, Vec2 max);
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
};

}  // namespace fenwold
