/*
 * Works out a rectangle's place and size from its parent's each time they are asked for. Sizes are
 * found by walking up the parents, while the setters run the same sums backwards into
 * `anchoredPosition` and `sizeDelta`.
 */
#include "engine/core/rect_transform.h"

namespace fenwold {

RectTransform& RectTransform::Place(Vec2 position, Vec2 size, Vec2 anchor) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Stretch(Vec2 margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets(margin, -margin);
    return *this;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent() ? Parent()->AsRect() : nullptr;
    // Without a rectangle for a parent, anchors have no effect: the anchor point is zero and the
    // size is `sizeDelta`.
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 RectTransform::Size() const {
    // With anchors 0 to 1, a parent 400 wide and a `sizeDelta` of -20, the width is 380.
    return anchorMin == anchorMax ? sizeDelta : sizeDelta + ParentRect().size * (anchorMax - anchorMin);
}

void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - ParentRect().size * (anchorMax - anchorMin);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-(size * pivot), size};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // The pivot lies its share of the way from `min`, which makes `OffsetMin` give `min` back.
    anchoredPosition = min + sizeDelta * pivot;
}

Vec3 RectTransform::LocalPosition() const {
    return AnchorPoint() + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec3 position) {
    anchoredPosition = position.XY() - AnchorPoint();
}

}  // namespace fenwold
