/*
 * Takes components from Awake to OnDestroy by means of file-wide lists. Sync compares what a
 * component is with what its flags call for and makes the Awake, OnEnable and OnDisable calls; the
 * tree operations change the flags first and then call it. A component enabled for the first time
 * waits in unstarted until StartNewComponents moves it to updating. Destroyed objects are switched
 * off, told, expired and kept in graveyard until FlushDestruction.
 */
#include "engine/core/lifecycle.h"

#include "engine/core/active_set.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace fenwold {
namespace {

int buildDepth = 0;
std::vector<Ref<Component>> unbuilt;
std::vector<Ref<Component>> unstarted;
ActiveSet<Component> updating;

// Used as a stack, since a callback may switch further objects; kept, so that switching allocates nothing.
std::vector<Component*> switched;

std::vector<Ref<SceneObject>> doomed;
// A callback may still be running on a destroyed object, so the memory waits for the end of the frame.
std::vector<std::unique_ptr<Transform>> graveyard;

}  // namespace

void Lifecycle::Build(const std::function<void()>& build) {
    ++buildDepth;
    try {
        build();
    } catch (...) {
        // Only the outermost build clears the list: if it catches the failure of an inner one, the
        // components added so far still wake with its own.
        if (--buildDepth == 0) unbuilt.clear();
        throw;
    }
    if (--buildDepth > 0) return;

    // Taken out first, since a callback below may run a build of its own, which uses the same
    // list.
    const std::vector<Ref<Component>> built = std::exchange(unbuilt, {});
    for (const auto& component : built) {
        // All are marked before any is synced, so an Awake that switches a later component of this
        // build takes effect at once.
        if (component) component->_isBuilt = true;
    }
    for (const auto& component : built) {
        if (component) Sync(*component);
    }
}

void Lifecycle::OnAdded(Component& component) {
    if (buildDepth > 0) {
        unbuilt.emplace_back(component);
        return;
    }
    component._isBuilt = true;
    Sync(component);
}

void Lifecycle::Sync(Component& component) {
    const SceneObject& object = component.GetSceneObject();
    if (!component._isBuilt) return;
    if (object._activeInHierarchy && !component._isAwake) {
        // Set before the call, so that a nested Sync does not wake the component twice.
        component._isAwake = true;
        RunGuarded([&] { component.Awake(); });
    }

    // Worked out after Awake, which may have disabled the component; then no OnEnable follows. The
    // exchange comes before the callback, so a nested Sync sees the new state.
    const bool shouldRun = object._activeInHierarchy && component._enabled;
    if (std::exchange(component._isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) {
        if (!component._hasStarted) {
            unstarted.emplace_back(component);
        } else if (component._wantsUpdates) {
            updating.Add(&component);
        }
        RunGuarded([&] { component.OnEnable(); });
    } else {
        if (component._hasStarted && component._wantsUpdates) updating.Remove(&component);
        RunGuarded([&] { component.OnDisable(); });
    }
}

void Lifecycle::MarkActivity(SceneObject& object) {
    const bool active =
        object._activeSelf && !object._isDying && (!object._parent || object._parent->_activeInHierarchy);
    // If this flag stays the same, nothing below can change through it, so the branch is skipped.
    if (std::exchange(object._activeInHierarchy, active) == active) return;
    for (const auto& component : object._components) {
        if (!active) component->StopAllRoutines();
        switched.push_back(component.get());
    }
    for (const auto& child : object._children) MarkActivity(*child);
}

// The whole branch is marked before the first callback, so that each callback sees the final state.
void Lifecycle::RefreshActivity(SceneObject& object) {
    // A nested call pushes above this call's entries and cuts back to them before it returns.
    // Indices stay valid even if the vector moves its storage.
    const std::size_t first = switched.size();
    MarkActivity(object);
    const std::size_t end = switched.size();
    for (std::size_t i = first; i < end; ++i) Sync(*switched[i]);
    switched.resize(first);
}

void Lifecycle::StopUpdating(Component& component) {
    component._wantsUpdates = false;
    updating.Remove(&component);
}

void Lifecycle::StartNewComponents() {
    // By index: a start may enable further components.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // A component switched off and on before its start is listed twice, and _hasStarted skips
        // the second entry. One that is off now is dropped; Sync queues it again when it is next
        // enabled.
        if (!component || !component->_isRunning || component->_hasStarted) continue;
        component->_hasStarted = true;
        // Added before Start, so that a Start which disables its own component has an entry for
        // Sync to remove.
        updating.Add(component);
        RunGuarded([&] { component->Start(); });
    }
    unstarted.clear();
}

void Lifecycle::UpdateComponents() {
    updating.ForEach([](Component& component) { component.Update(); });
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& send) {
    for (const Ref<Component>& component : Scene::FindAll<Component>()) {
        // Checked for each one, because an earlier callback may have destroyed it.
        if (component && component->_isAwake) RunGuarded([&] { send(*component); });
    }
}

void Lifecycle::SendPause(bool paused) {
    Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::SendFocus(bool focused) {
    Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::SendQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::DestroyLater(SceneObject& object) {
    doomed.emplace_back(object);
}

void Lifecycle::DestroyNow(SceneObject& object) {
    SceneObject* const only[] = {&object};
    // The mark is not taken back, so a callback that destroys its own dying object again does
    // nothing.
    if (!object._isDying) DestroyTogether(only);
}

void Lifecycle::DestroyTogether(std::span<SceneObject* const> objects) {
    // Marked first, so that no callback can switch part of a dying branch on again.
    for (SceneObject* object : objects) MarkDying(*object);
    for (SceneObject* object : objects) RefreshActivity(*object);
    // If this is a callback of a branch that is being switched off, some have not been told of that yet.
    for (SceneObject* object : objects) {
        for (Component* component : object->CollectComponents(true)) Sync(*component);
    }
    for (SceneObject* object : objects) {
        for (Component* component : object->CollectComponents(true)) {
            // Only a component that has been awake hears OnDestroy, and clearing the flag keeps it
            // to one call.
            if (std::exchange(component->_isAwake, false)) RunGuarded([&] { component->OnDestroy(); });
        }
    }
    for (SceneObject* object : objects) {
        // Expired only after all the OnDestroy calls, so that these can still reach one another.
        ExpireTree(*object);
        graveyard.push_back(object->Detach());
    }
}

void Lifecycle::MarkDying(SceneObject& object) {
    object._isDying = true;
    for (const auto& child : object._children) MarkDying(*child);
}

void Lifecycle::ExpireTree(SceneObject& object) {
    object.Expire();
    for (const auto& component : object._components) component->Expire();
    for (const auto& child : object._children) ExpireTree(*child);
}

void Lifecycle::FlushDestruction() {
    // By index, since a callback may doom further objects; those go in this same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (SceneObject* object = doomed[i].Get()) RunGuarded([&] { DestroyNow(*object); });
    }
    doomed.clear();
    graveyard.clear();
}

}  // namespace fenwold
