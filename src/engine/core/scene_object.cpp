/*
 * Maintains the tree of objects. Nodes own their components and children, while the parent pointer
 * is a plain link back. A child enters a list through Adopt, which sets that link, and leaves
 * through Detach, which hands the ownership back; MoveUnder joins the two. Changes of activity and
 * destruction are passed on to Lifecycle.
 */
#include "engine/core/scene_object.h"

#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/lifecycle.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"

namespace fenwold {

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Transform& SceneObject::GetTransform() {
    return static_cast<Transform&>(*this);
}

Transform* SceneObject::Parent() const {
    return static_cast<Transform*>(_parent);
}

Transform& SceneObject::CreateChild(std::string childName) {
    auto child = std::make_unique<Transform>();
    child->name = std::move(childName);
    return Adopt(std::move(child));
}

RectTransform& SceneObject::CreateRect(std::string childName) {
    auto child = std::make_unique<RectTransform>();
    child->name = std::move(childName);
    return static_cast<RectTransform&>(Adopt(std::move(child)));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Set before Lifecycle hears of the component, which may wake there and ask for its transform.
    added._transform = &GetTransform();
    Lifecycle::OnAdded(added);
    return added;
}

Transform& SceneObject::Adopt(std::unique_ptr<Transform> child) {
    Transform& added = *_children.emplace_back(std::move(child));
    added._parent = this;
    // A child made under a dying parent is dying too, so MoveUnder will not carry it off.
    added._isDying = _isDying;
    Lifecycle::RefreshActivity(added);
    return added;
}

std::unique_ptr<Transform> SceneObject::Detach() {
    if (!_parent) throw std::logic_error("A root cannot be moved or destroyed");
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, &GetTransform(), &std::unique_ptr<Transform>::get);
    // Ownership is taken out before the erase, which would otherwise delete this very object.
    // Dropping the returned pointer deletes it as well.
    std::unique_ptr<Transform> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::MoveUnder(SceneObject& parent) {
    if (parent.IsChildOf(*this)) throw std::logic_error("\"" + name + "\" cannot be moved under itself");
    if (_isDying || parent._isDying) return;
    // Detach runs before Adopt appends, so moving under the same parent changes the order: A in
    // [A, B, C] ends up in [B, C, A]. SetAsLastSibling relies on this.
    parent.Adopt(Detach());
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) Lifecycle::RefreshActivity(*this);
}

Transform& SceneObject::GetChild(int index) const {
    // A negative index turns into a huge unsigned one, so `at` throws for it just as for one past
    // the end.
    return *_children.at(static_cast<std::size_t>(index));
}

Ref<Transform> SceneObject::Find(std::string_view descendantName) const {
    // Depth first: a match below the first child wins over a second child of that name. The
    // object's own name is not compared.
    for (const auto& child : _children) {
        if (child->name == descendantName) return child.get();
        if (Ref<Transform> deeper = child->Find(descendantName)) return deeper;
    }
    return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

std::vector<Component*> SceneObject::CollectComponents(bool includeInactive) const {
    std::vector<Component*> found;
    const auto collect = [&](const auto& self, const SceneObject& object) -> void {
        // An inactive object cuts off its whole subtree, and an inactive starting object gives an
        // empty list.
        if (!includeInactive && !object._activeInHierarchy) return;
        for (const auto& component : object._components) found.push_back(component.get());
        for (const auto& child : object._children) self(self, *child);
    };
    collect(collect, *this);
    return found;
}

void SceneObject::SetAsLastSibling() {
    if (_parent) MoveUnder(*_parent);
}

void SceneObject::KeepAcrossLoads() {
    // Climbs until the parent is the scene's root and moves that ancestor with all it holds. Under
    // the persistent root the climb ends at a node without a parent, and nothing happens.
    if (_parent == &Scene::Root()) {
        MoveUnder(Scene::PersistentRoot());
    } else if (_parent) {
        _parent->KeepAcrossLoads();
    }
}

void SceneObject::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void SceneObject::DestroyImmediate() {
    Lifecycle::DestroyNow(*this);
}

}  // namespace fenwold
