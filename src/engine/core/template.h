#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"

namespace fenwold {

/// A recipe for an object: a function that builds it under a parent and answers its main component, which
/// sits on the topmost object built. Copies are the same template.
template <class T>
class Template {
public:
    Template() = default;

    template <class Builder>
    requires std::is_invocable_r_v<Ref<T>, Builder, Transform&> Template(Builder builder)
        : _build(std::make_shared<Function>(std::move(builder))) {}

    explicit operator bool() const { return _build != nullptr; }

    /// The components wake once all is built, if `parent` is active. Throws if the template is empty.
    Ref<T> Instantiate(Transform& parent) const {
        return Build(parent, [](T&) {});
    }

    /// At a world position, unrotated, before anything wakes. No parent means the scene's root.
    Ref<T> Instantiate(Vec3 position, Transform* parent = nullptr) const {
        return Build(parent ? *parent : Scene::Root(), [&](T& instance) {
            instance.GetTransform().SetPosition(position);
            instance.GetTransform().SetAngle(0);
        });
    }

    std::shared_ptr<const void> Identity() const { return _build; }

private:
    using Function = std::function<Ref<T>(Transform&)>;

    template <class Place>
    Ref<T> Build(Transform& parent, Place place) const {
        if (!_build) throw std::invalid_argument("The template to create an object from is not set");
        Ref<T> instance;
        Lifecycle::Build([&] {
            instance = (*_build)(parent);
            place(*instance);
        });
        return instance;
    }

    std::shared_ptr<const Function> _build;
};

}  // namespace fenwold
