#pragma once

#include <functional>
#include <span>

namespace fenwold {

class Component;
class SceneObject;

/// Makes the callbacks of components, in the right order and exactly once, whatever those callbacks do to the
/// tree meanwhile. For the engine's own use.
class Lifecycle {
public:
    /// Components added inside `build` wake only after it, in the order added, so they find their fields set.
    static void Build(const std::function<void()>& build);

    static void OnAdded(Component& component);
    /// Wakes, enables or disables the component if its state calls for it.
    static void Sync(Component& component);
    static void RefreshActivity(SceneObject& object);
    static void StopUpdating(Component& component);

    static void StartNewComponents();
    static void UpdateComponents();
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

    static void DestroyLater(SceneObject& object);
    static void DestroyNow(SceneObject& object);
    /// All are disabled before any is destroyed, so that they can still unsubscribe from one another.
    static void DestroyTogether(std::span<SceneObject* const> objects);
    /// The end of a frame: destroys what was asked for, and frees the memory of all that has been destroyed.
    static void FlushDestruction();

private:
    static void MarkActivity(SceneObject& object);
    static void MarkDying(SceneObject& object);
    static void ExpireTree(SceneObject& object);
    static void Broadcast(const std::function<void(Component&)>& send);
};

}  // namespace fenwold
