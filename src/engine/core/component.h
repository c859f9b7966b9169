#pragma once

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace fenwold {

class Collider2D;
class RectTransform;

/// A piece of behaviour or looks on a scene object, made by `SceneObject::Add`. It has no object yet in its
/// constructor: set-up belongs in `Awake`.
class Component : public Object {
public:
    Transform& GetTransform() const { return *_transform; }
    SceneObject& GetSceneObject() const { return *_transform; }
    /// Throws if the object is not an interface rectangle.
    RectTransform& GetRectTransform() const;

    template <class T>
    Ref<T> GetComponent() const {
        return _transform->GetComponent<T>();
    }

    /// Switches the whole object.
    void SetActive(bool active) const { _transform->SetActive(active); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Runs the routine up to its first wait. It ends when the object is switched off or destroyed; to start
    /// one on an object that is off is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A timer on game time. It also fires while the object is switched off.
    void Invoke(Action action, float seconds);
    void CancelInvoke();

protected:
    /// Once, when the object is first active and has been built whole.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds the component enabled.
    virtual void Start() {}
    /// Every frame while enabled. An override does not call this one, which asks for no further updates.
    virtual void Update();
    virtual void OnDisable() {}
    /// Only if the component has woken.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// A collider of this object has begun to touch `other`.
    virtual void OnCollisionEnter(Collider2D& /*other*/) {}
    /// The object has been taken from, or is about to go back to, the `ObjectPool`.
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}

private:
    friend class Lifecycle;
    friend class ObjectPool;
    friend class Physics2D;
    friend class SceneObject;

    Transform* _transform = nullptr;
    bool _enabled = true;
    bool _isBuilt = false;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _wantsUpdates = true;
    bool _hasRoutines = false;
};

}  // namespace fenwold
