#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"

namespace fenwold {

class Component;
class RectTransform;
class Transform;

/// A node of the scene's tree, which owns its components and its children. Every scene object is a
/// `Transform`; this base is the part that has nothing to do with where it is.
class SceneObject : public Object {
public:
    ~SceneObject() override;

    std::string name;
    int layer = Layers::kDefault;

    Transform& GetTransform();

    /// A new child, last among its siblings. `Scene::Root()` is the parent of objects that need none.
    Transform& CreateChild(std::string childName = "");
    RectTransform& CreateRect(std::string childName = "");

    /// The component wakes at once, or, inside a template or a scene's builder, when that has finished.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (Ref<T> own = GetComponent<T>()) return own;
        return _parent ? _parent->GetComponentInParent<T>() : nullptr;
    }

    /// On this object and all below it, parents first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> matches;
        for (Component* component : CollectComponents(includeInactive)) {
            if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Nothing for a root.
    Transform* Parent() const;
    /// Not to be held across a call that may add, move or destroy a child.
    std::span<const std::unique_ptr<Transform>> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const;
    /// The first object of that name anywhere below this one.
    Ref<Transform> Find(std::string_view descendantName) const;
    /// True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    /// Later siblings are drawn in front.
    void SetAsLastSibling();

    /// Moves the top-level object that this one belongs to out of the scene, to last for the run.
    void KeepAcrossLoads();

    /// At the end of the frame, with everything below it.
    void Destroy();
    void DestroyImmediate();

protected:
    SceneObject();
    void MoveUnder(SceneObject& parent);

private:
    friend class Lifecycle;

    Component& Attach(std::unique_ptr<Component> component);
    Transform& Adopt(std::unique_ptr<Transform> child);
    std::unique_ptr<Transform> Detach();
    std::vector<Component*> CollectComponents(bool includeInactive) const;

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Transform>> _children;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _isDying = false;
};

}  // namespace fenwold
