#include "scenes/home_scene.h"

#include "engine/render/camera.h"
#include "scenes/kit/kit.h"
#include "scenes/panel_warming.h"

namespace fenwold {
namespace {

/// High enough for the home screen's pond to lie on the grass.
constexpr float kMeadowHeight = 0.63f;

}  // namespace

void BuildHomeScene(Transform& root) {
    root.CreateChild("Main Camera").Add<Camera>().background = kit::kSky;

    const kit::Area window = kit::Backdrop(root, {.hillHeight = kMeadowHeight, .sunburstHeight = 0.82f});
    const kit::Area ridge = window.From({0.5f, kMeadowHeight});
    ridge.Icon("backdrop/willow", {-262, -75}, 170);
    ridge.Icon("backdrop/willow", {268, -70}, 150);
    // A tall screen shows plain grass below the hills.
    for (const Vec2 at : {Vec2{-380, -1070}, {350, -1090}, {-460, -1270}, {20, -1290}, {440, -1260}})
        ridge.Icon("backdrop/tuft", at, 96);
    // Only a wide window shows these.
    kit::Reeds(window.From(kit::kBottom), {-960, -20}, 520, false);
    kit::Reeds(window.From(kit::kBottom), {940, -20}, 470, true);

    using enum UiPanelType;
    WarmPanels(root, {PopupDailyReward, MainScreen, PopupLuckyWheel, PopupOnlineReward, PopupSetting,
                      PopupStartChallenge});
}

}  // namespace fenwold
