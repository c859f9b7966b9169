#pragma once

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/reset_after_run.h"
#include "engine/core/scene.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

/// An app-wide service: found or created on first use, and kept across scene loads. A copy that wakes later
/// takes over; none is ever destroyed here.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// Nothing, with a warning, once this service has been told that the application quits.
    static Ref<T> Instance() {
        if (_applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                "returning null.",
                TypeName(typeid(T)));
            return nullptr;
        }
        const std::lock_guard guard(_lock);
        if (!_instance) FindOrCreate();
        return _instance;
    }

    /// Neither finds nor creates. It is still true while the application quits, when `Instance` is nothing.
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    void Awake() override {
        _instance = static_cast<T*>(this);
        this->GetSceneObject().KeepAcrossLoads();
    }

    void OnApplicationQuit() override {
        static const ResetAfterRun kReset(_applicationIsQuitting);
        _applicationIsQuitting = true;
    }

private:
    static void FindOrCreate() {
        const std::vector<Ref<T>> found = Scene::FindAll<T>();
        _instance = found.empty()
                        ? Scene::Root().CreateChild("(singleton) " + TypeName(typeid(T))).template Add<T>()
                        : *found.front();
        _instance->GetSceneObject().KeepAcrossLoads();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        }
    }

    static inline Ref<T> _instance;
    // Recursive, because a service wakes while it is being created and may then ask for itself.
    static inline std::recursive_mutex _lock;
    static inline bool _applicationIsQuitting = false;
};

/// Found in the loaded scenes on first use, or else created on an unnamed object.
template <class T, class Base, bool kKeepCreated>
class LazySingleton : public Base {
public:
    static Ref<T> Instance() {
        if (!_instance) _instance = Scene::Find<T>();
        if (!_instance) {
            _instance = Scene::Root().CreateChild().template Add<T>();
            if (kKeepCreated) _instance->GetSceneObject().KeepAcrossLoads();
        }
        return _instance;
    }

    static void SetInstance(Ref<T> instance) { _instance = instance; }

protected:
    static inline Ref<T> _instance;
};

/// A controller that lives and dies with its scene.
template <class T, class Base = Component>
class SingletonDestroy : public LazySingleton<T, Base, false> {
public:
    /// Neither finds nor creates.
    static bool HasInstance() { return static_cast<bool>(SingletonDestroy::_instance); }

protected:
    void Awake() override { this->SetInstance(static_cast<T*>(this)); }
};

/// One that it has to create survives scene loads; one that it finds stays with its scene.
template <class T>
using SingletonDontDestroy = LazySingleton<T, Component, true>;

template <class T>
using MVSingleton = Singleton<T, MVBehaviour>;

template <class T>
using MVSingletonDestroy = SingletonDestroy<T, MVBehaviour>;

}  // namespace fenwold
