#pragma once

#include <map>

#include "engine/core/relay.h"
#include "game/loading/scene_index.h"
#include "studio/singleton.h"

namespace fenwold {

/// Changes the scene behind the loading screen, one load at a time.
class LoadingManager : public Singleton<LoadingManager> {
public:
    /// From the call of `LoadScene` until the loading screen goes. A button that pays or changes the save
    /// before it loads a scene asks this first, so that a second tap does nothing.
    static bool IsLoading();

    /// `action` runs after this and every later load of the scene, until another replaces it; an empty one
    /// replaces it only with `overrideNullAction`. False, and nothing done, while a load is under way.
    bool LoadScene(SceneIndex type, Action action, bool overrideNullAction);

    /// The scene whose load completed last: during a load, the one being left.
    SceneIndex CurrentScene() const { return _currentScene; }

    /// Raised inside `LoadScene`. The scene being left lives on behind the loading screen, for seconds at
    /// times, so a game stops here: its play, routines, timers and delayed calls.
    Relay<> OnLeaveScene;

private:
    Routine LoadRoutine(SceneIndex type);

    SceneIndex _currentScene = SceneIndex::Splash;
    std::map<SceneIndex, Action> _sceneLoadedSpecialAction;
};

}  // namespace fenwold
