#include "scenes/home_scene.h"

#include "engine/render/camera.h"
#include "scenes/kit/kit.h"

namespace fenwold {
namespace {

/// High enough for the home screen's pond to lie on the grass.
constexpr float kMeadowHeight = 0.63f;

}  // namespace

void BuildHomeScene(Transform& root) {
    root.CreateChild("Main Camera").Add<Camera>().background = kit::kSky;

    const kit::Area window = kit::Backdrop(root, kMeadowHeight);
    const kit::Area ridge = window.From({0.5f, kMeadowHeight});
    ridge.Icon("backdrop/willow", {-262, -75}, 170);
    ridge.Icon("backdrop/willow", {268, -70}, 150);
    ridge.Icon("backdrop/willow", {-1010, -60}, 300);
    ridge.Icon("backdrop/willow", {960, -70}, 320);
    kit::Reeds(window.From(kit::kBottomLeft), {40, -20}, 520, false);
    kit::Reeds(window.From(kit::kBottomRight), {-40, -20}, 470, true);
}

}  // namespace fenwold
