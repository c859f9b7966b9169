/*
 * Plays one tween sequence from Start: a wait, a fade of the covering image, then the load of
 * Splash, 3.3 seconds in all by the constants.
 */
#include "game/loading/logo_scene_controller.h"

#include "engine/core/device.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/game_manager.h"
#include "game/loading/scene_index.h"

namespace fenwold {
namespace {

constexpr float kLogoSeconds = 3;
constexpr float kFadeSeconds = 0.3f;
constexpr Color kClearBlack{0, 0, 0, 0};

}  // namespace

void LogoSceneController::Start() {
    // Alpha zero leaves the logo in view until the fade takes it to 1.
    fade->color = kClearBlack;
    Tweens::NewSequence(*this)
        .AppendInterval(kLogoSeconds)
        .Append(Tweens::Fade(*fade, 1, kFadeSeconds))
        .AppendCallback({this, [] { Scene::LoadAsync(static_cast<int>(SceneIndex::Splash)); }});
    Device::SetTargetFrameRate(GameManager::kFrameRate);
}

}  // namespace fenwold
