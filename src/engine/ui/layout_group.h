#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"

namespace fenwold {

/// Marks a child that its parent's layout group leaves where it is.
class IgnoreLayout : public Component {};

/// Places the active children of its rectangle. It does so before a frame is drawn whenever they, their sizes
/// or its own size have changed, and otherwise leaves them alone.
class LayoutGroup : public Component {
public:
    /// Left and right; top and bottom.
    Vec2 padding;
    /// Where the children sit in spare room, from (0, 0) at the bottom left to (1, 1).
    Vec2 alignment{0.5f, 0.5f};
    /// The rectangle takes the size of its content on that axis.
    bool fitWidth = false;
    bool fitHeight = false;

    /// At once, the groups below this one first. Also needed after a change of settings.
    void Recompute();

protected:
    using Items = std::span<RectTransform* const>;

    virtual Vec2 Measure(Items items) const = 0;
    /// `area` has the measured size and is in this rectangle's own space.
    virtual void Arrange(Items items, Rect area) const = 0;
    static void PutAt(RectTransform& item, Vec2 bottomLeft);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Engine;
    static void RecomputeChanged();

    void LayOut();
    std::uint64_t Fingerprint() const;

    std::vector<RectTransform*> _items;
    std::uint64_t _laidOut = 0;
};

/// One line of children, each keeping its own size.
class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

protected:
    explicit LineLayoutGroup(bool isVertical) : _isVertical(isVertical) {}
    Vec2 Measure(Items items) const override;
    void Arrange(Items items, Rect area) const override;

private:
    bool _isVertical;
};

/// Left to right.
class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(false) {}
};

/// Top to bottom.
class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(true) {}
};

/// Rows from the top, every child sized to one cell. A short last row follows the alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 3;

protected:
    Vec2 Measure(Items items) const override;
    void Arrange(Items items, Rect area) const override;
};

}  // namespace fenwold
