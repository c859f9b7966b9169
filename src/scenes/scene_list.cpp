/*
 * Ties each scene's index to its name and to the function that builds it. Nothing is built here:
 * the engine keeps the builders for when a scene is loaded.
 */
#include "scenes/scene_list.h"

#include "engine/core/scene.h"
#include "game/loading/scene_index.h"
#include "scenes/challenge/challenge_scene.h"
#include "scenes/demo/demo_scene.h"
#include "scenes/first_scene.h"
#include "scenes/gameplay_scene.h"
#include "scenes/home_scene.h"

namespace fenwold {
namespace {

void Register(SceneIndex index, std::string name, Scene::Builder build) {
    Scene::Register(static_cast<int>(index), std::move(name), std::move(build));
}

}  // namespace

void RegisterScenes(const Configuration& configuration) {
    Register(SceneIndex::Splash, "Splash",
             [configuration](Transform& root) { BuildFirstScene(root, configuration); });
    Register(SceneIndex::Home, "Home", BuildHomeScene);
    Register(SceneIndex::Gameplay, "Gameplay", BuildGameplayScene);
    Register(SceneIndex::Challenge, "Challenge", BuildChallengeScene);
    Register(kDemoScene, "Demo", BuildDemoScene);
}

}  // namespace fenwold
