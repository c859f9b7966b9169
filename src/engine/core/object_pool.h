#pragma once

#include "engine/core/template.h"

namespace fenwold {

/// Reuses the objects of templates. Those put back wait, switched off, in the open scene and go with it.
/// A reused object has the place, angle and scale of a new one; the rest is for its `OnSpawn` to reset.
class ObjectPool {
public:
    /// At a world position, unrotated. No parent means the scene's root. Nothing if the object destroys
    /// itself as it wakes.
    template <class T>
    static Ref<T> Spawn(const Template<T>& source, Vec3 position, Transform* parent = nullptr) {
        Ref<T> instance = Reuse(source.Identity().get(), position, parent).template As<T>();
        if (!instance) {
            instance = source.Instantiate(position, parent);
            if (instance) Enrol(source.Identity(), *instance);
        }
        if (instance) Notify(instance->GetSceneObject(), &Component::OnSpawn);
        return instance;
    }

    /// At once. An object that is already back is left alone; one that is not from the pool is destroyed.
    static void Despawn(SceneObject& object);

private:
    static Ref<Component> Reuse(const void* source, Vec3 position, Transform* parent);
    static void Enrol(std::shared_ptr<const void> source, Component& instance);
    static void Notify(SceneObject& object, void (Component::*notification)());
};

}  // namespace fenwold
