/*
 * Parks despawned objects under an inactive "Pool" object and hands them out again. A marker
 * component, added when an object is enrolled, remembers its template, the component to return and
 * its first scale.
 */
#include "engine/core/object_pool.h"

#include <algorithm>

namespace fenwold {
namespace {

struct Pooled : Component {
    // Objects are matched to templates by this address; owning it keeps the address from passing
    // to another template meanwhile.
    std::shared_ptr<const void> source;
    Ref<Component> instance;
    Vec3 templateScale;
    bool isOut = true;
};

Ref<Transform> shelf;

Transform& Shelf() {
    // Made on first use, and again if the last shelf was destroyed with its scene.
    if (!shelf) {
        shelf = Scene::Root().CreateChild("Pool");
        shelf->SetActive(false);
    }
    return *shelf;
}

}  // namespace

Ref<Component> ObjectPool::Reuse(const void* source, Vec3 position, Transform* parent) {
    for (const auto& waiting : Shelf().Children()) {
        const Ref<Pooled> pooled = waiting->GetComponent<Pooled>();
        if (pooled->source.get() != source) continue;
        Transform& object = *waiting;
        pooled->isOut = true;
        const Ref<Component> instance = pooled->instance;
        object.localScale = pooled->templateScale;
        object.SetParent(parent, false);
        object.SetPosition(position);
        object.SetAngle(0);
        // Switched on last, when scale, parent, position and angle are already set.
        object.SetActive(true);
        return instance;
    }
    return nullptr;
}

void ObjectPool::Enrol(std::shared_ptr<const void> source, Component& instance) {
    Pooled& pooled = instance.GetSceneObject().Add<Pooled>();
    pooled.source = std::move(source);
    pooled.instance = instance;
    pooled.templateScale = instance.GetTransform().localScale;
}

void ObjectPool::Despawn(SceneObject& object) {
    const Ref<Pooled> pooled = object.GetComponent<Pooled>();
    if (!pooled) return object.Destroy();
    // Clears the mark and tests its old value, so a repeated despawn, even from within
    // `OnDespawn`, stops here.
    if (!std::exchange(pooled->isOut, false)) return;
    Notify(object, &Component::OnDespawn);
    object.SetActive(false);
    object.GetTransform().SetParent(&Shelf(), false);
}

void ObjectPool::Notify(SceneObject& object, void (Component::*notification)()) {
    // By index, with the size read each time, because a notification may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i)
        (object.Components()[i].get()->*notification)();
}

}  // namespace fenwold
