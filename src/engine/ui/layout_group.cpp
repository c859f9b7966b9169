/*
 * Places the active children of a rectangle in two steps: a subclass measures the content, then
 * puts the children into an area of that size. LayOut runs both and ends by storing a hash of the
 * sizes it left behind. RecomputeChanged compares that hash with a fresh one for the enabled
 * groups and lays out those that differ, while Recompute skips the comparison for a whole branch.
 */
#include "engine/ui/layout_group.h"

#include <bit>

#include "engine/core/active_set.h"

namespace fenwold {
namespace {

// A group that fits its content changes what the group above it sees, one level of nesting per pass.
constexpr int kMostPasses = 8;
constexpr std::uint64_t kHashPrime = 0x100000001B3;

ActiveSet<LayoutGroup> enabledGroups;

// Swaps the axes for a column, so that x runs along the line either way.
Vec2 Along(Vec2 v, bool isVertical) {
    return isVertical ? Vec2{v.y, v.x} : v;
}

// No gap follows the last cell: 3 cells of 100 with gaps of 10 take 3 * 110 - 10 = 320.
float Span(int count, float cell, float gap) {
    return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0;
}

}  // namespace

void LayoutGroup::Recompute() {
    const auto groups = GetSceneObject().GetComponentsInChildren<LayoutGroup>(true);
    // Walks the list from its end so that nested groups settle their size before the group around
    // them measures it.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if ((*group)->Enabled()) (*group)->LayOut();
    }
}

// Laying out one group may change the hash of another that was already checked, hence the repeated
// passes. A group that still differs after the last pass is taken up by the next call.
void LayoutGroup::RecomputeChanged() {
    bool changed = true;
    for (int pass = 0; changed && pass < kMostPasses; ++pass) {
        changed = false;
        enabledGroups.ForEach([&](LayoutGroup& group) {
            if (group._laidOut == group.Fingerprint()) return;
            group.LayOut();
            changed = true;
        });
    }
}

void LayoutGroup::LayOut() {
    _items.clear();
    for (const auto& child : GetSceneObject().Children()) {
        RectTransform* item = child->AsRect();
        if (item && item->ActiveSelf() && !item->GetComponent<IgnoreLayout>()) _items.push_back(item);
    }

    RectTransform& rect = GetRectTransform();
    const Vec2 needed = Measure(_items);
    const Vec2 fitted = needed + padding * 2;
    if (fitWidth || fitHeight)
        rect.SetSize({fitWidth ? fitted.x : rect.Size().x, fitHeight ? fitted.y : rect.Size().y});

    const Rect own = rect.LocalRect();
    // Alignment shares out the spare room: in a width of 500, content of 320 with padding 10
    // leaves 160, so at 0.5 the area begins 10 + 80 from the left.
    Arrange(_items, {own.min + padding + (own.size - fitted) * alignment, needed});
    // Hashed last, because fitting and the grid change sizes themselves; an earlier hash would
    // differ at the next check.
    _laidOut = Fingerprint();
}

// Sizes are plain fields that nobody reports a change of, so a group notices one by this.
std::uint64_t LayoutGroup::Fingerprint() const {
    std::uint64_t hash = 1;
    const auto mix = [&](auto value) {
        hash = std::rotl((hash ^ std::bit_cast<std::uint64_t>(value)) * kHashPrime, 29);
    };
    mix(GetRectTransform().Size());
    for (const auto& child : GetSceneObject().Children()) {
        const RectTransform* item = child->ActiveSelf() ? child->AsRect() : nullptr;
        if (!item) continue;
        mix(item->Id());
        mix(item->sizeDelta);
    }
    return hash;
}

void LayoutGroup::PutAt(RectTransform& item, Vec2 bottomLeft) {
    item.SetLocalPosition(bottomLeft + item.Size() * item.pivot);
}

void LayoutGroup::OnEnable() {
    enabledGroups.Add(this);
}

void LayoutGroup::OnDisable() {
    enabledGroups.Remove(this);
}

Vec2 LineLayoutGroup::Measure(Items items) const {
    if (items.empty()) return {};
    // Starts one gap short to cancel the gap added before the first item.
    Vec2 line{-spacing, 0};
    for (const RectTransform* item : items) {
        const Vec2 size = Along(item->Size(), _isVertical);
        line = {line.x + spacing + size.x, std::max(line.y, size.y)};
    }
    return Along(line, _isVertical);
}

void LineLayoutGroup::Arrange(Items items, Rect area) const {
    float used = 0;
    for (RectTransform* item : items) {
        const Vec2 size = item->Size();
        const Vec2 spare = area.size - size;
        PutAt(*item, area.min + (_isVertical ? Vec2{spare.x * alignment.x, spare.y - used}
                                             : Vec2{used, spare.y * alignment.y}));
        used += Along(size, _isVertical).x + spacing;
    }
}

Vec2 GridLayoutGroup::Measure(Items items) const {
    const int count = static_cast<int>(items.size());
    const int perRow = std::max(columns, 1);
    return {Span(std::min(count, perRow), cellSize.x, spacing.x),
            Span((count + perRow - 1) / perRow, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Arrange(Items items, Rect area) const {
    const int count = static_cast<int>(items.size());
    const int perRow = std::max(columns, 1);
    int index = 0;
    for (RectTransform* item : items) {
        const int row = index / perRow;
        const int column = index++ % perRow;
        // With 7 children in 3 columns the last row holds 7 - 6 = 1, so its width is one cell and
        // the indent grows accordingly.
        const float rowWidth = Span(std::min(perRow, count - row * perRow), cellSize.x, spacing.x);
        const float indent = (area.size.x - rowWidth) * alignment.x;
        item->SetSize(cellSize);
        PutAt(*item, {area.min.x + indent + static_cast<float>(column) * (cellSize.x + spacing.x),
                      area.Max().y - Span(row + 1, cellSize.y, spacing.y)});
    }
}

}  // namespace fenwold
