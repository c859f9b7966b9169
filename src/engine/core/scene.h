#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace fenwold {

/// A load in progress. It stops at 0.9 for as long as activation is held.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    int buildIndex = 0;
    bool allowSceneActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// The open scene, the objects kept across loads, and the list of scenes that can be loaded.
class Scene {
public:
    using Builder = std::function<void(Transform& root)>;

    /// The parent of the open scene's top-level objects.
    static Transform& Root();
    static Transform& PersistentRoot();
    /// Empty before the first load.
    static const std::string& Name();

    /// Among active objects.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found = PersistentRoot().GetComponentsInChildren<T>();
        for (const Ref<T>& match : Root().GetComponentsInChildren<T>()) found.push_back(match);
        return found;
    }

    template <class T>
    static Ref<T> Find() {
        const std::vector<Ref<T>> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    static void Register(int buildIndex, std::string name, Builder builder);
    /// Replaces the open scene at once; for the first scene of a run. What the builder throws reaches the
    /// caller.
    static void Load(int buildIndex);
    /// Replaces it at the start of a later frame. Loads finish in the order asked. Throws for an unknown
    /// index.
    static std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);

private:
    friend class Engine;
    static void Open();
    static void AdvanceLoads();
    static void Close();
};

}  // namespace fenwold
