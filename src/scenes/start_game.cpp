/*
 * Starts the game in a fixed order: services first, then the scene list, because loading Splash
 * needs its builder to be registered.
 */
#include "scenes/start_game.h"

#include "engine/core/scene.h"
#include "game/loading/scene_index.h"
#include "scenes/config/configuration.h"
#include "scenes/scene_list.h"
#include "sdk/local/local_services.h"

namespace fenwold {

void StartGame() {
    sdk::InstallLocalServices();
    RegisterScenes(Configuration());
    Scene::Load(static_cast<int>(SceneIndex::Splash));
}

}  // namespace fenwold
