/*
 * Flattens the object trees into a list of items, sorts it and draws it. A sorting group is noted
 * as a single item; at its turn its contents are collected beyond the end of the list, sorted
 * among themselves, drawn and dropped, so that nothing from outside comes between them.
 */
#include "engine/render/world_drawing.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace fenwold {
namespace {

/// A renderer, or the object of a sorting group.
struct Item {
    int order;
    std::size_t sequence;
    Affine toScreen;
    const Renderer* renderer;
    const Transform* group;
};

/// A stack of the groups being drawn, each one's items after those of the group around it. It is kept between
/// frames for its memory.
std::vector<Item> items;

const SortingGroup* GroupOn(const Transform& object) {
    const Ref<SortingGroup> group = object.GetComponent<SortingGroup>();
    return group && group->Enabled() ? group.Get() : nullptr;
}

void Collect(const Transform& object, const Affine& toScreen, LayerMask layers) {
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (renderer && renderer->Enabled() && layers.Contains(object.layer)) {
            items.push_back({renderer->sortingOrder, items.size(), toScreen, renderer, nullptr});
        }
    }
    for (const auto& child : object.Children()) {
        // This leaves out the whole branch below the child, not just the child.
        if (!child->ActiveSelf() || child->AsRect()) continue;
        const Affine childToScreen = toScreen * child->DrawnToParent();
        if (const SortingGroup* group = GroupOn(*child)) {
            // Noted whatever its layer, as objects inside it may be on wanted ones.
            items.push_back({group->sortingOrder, items.size(), childToScreen, nullptr, child.get()});
        } else {
            Collect(*child, childToScreen, layers);
        }
    }
}

void DrawItemsFrom(std::size_t first, Painter& painter, LayerMask layers) {
    const std::size_t end = items.size();
    // The sort is not stable by itself; the sequence keeps equal orders in the order they were
    // collected.
    std::sort(items.begin() + static_cast<std::ptrdiff_t>(first), items.end(),
              [](const Item& a, const Item& b) {
                  return std::tie(a.order, a.sequence) < std::tie(b.order, b.sequence);
              });
    for (std::size_t i = first; i < end; ++i) {
        // A copy, because collecting a group may grow the vector and move its items.
        const Item item = items[i];
        if (item.renderer) {
            RunGuarded([&] { item.renderer->Draw(painter, item.toScreen); });
        } else {
            // Starts at the group's own object, so renderers beside the group component are drawn
            // as part of it.
            Collect(*item.group, item.toScreen, layers);
            DrawItemsFrom(end, painter, layers);
        }
    }
    items.resize(first);
}

}  // namespace

void DrawWorld(Painter& painter, const Affine& worldToScreen, LayerMask layers, int lowestOrder) {
    Collect(Scene::PersistentRoot(), worldToScreen, layers);
    Collect(Scene::Root(), worldToScreen, layers);
    // Done before any group is opened: contents are not tested one by one, but stay or go with
    // their outermost group.
    std::erase_if(items, [lowestOrder](const Item& item) { return item.order < lowestOrder; });
    DrawItemsFrom(0, painter, layers);
}

}  // namespace fenwold
