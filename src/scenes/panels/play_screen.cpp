/*
 * Lays out the in-game screen and connects it to the game's events. The visible parts come first,
 * with their handles stored on the panel, and the listeners follow, so the handlers have their
 * labels and buttons in place before a channel can call them.
 */
#include "game/booster/booster_button_layout.h"
#include "scenes/box/box_channels.h"
#include "scenes/box/play_hud.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/play_panels.h"

namespace fenwold {

Ref<PlayScreen> BuildPlayScreen(Transform& layer) {
    auto [panel, window] = kit::Screen<PlayScreen>(layer);
    const kit::Area bar = box::TopBar(window);
    panel->highScore = bar.Counter("highScore", "icons/crown", {-362, 0}, 290);
    // The label is centred on the bar, so a free stretch of kTopBarFreeUntilX on either side gives
    // it twice that width.
    panel->score = bar.Label("score", {0, 6}, kit::kHudNumber, 2 * box::kTopBarFreeUntilX);
    box::SettingsButton(bar).OnClick(panel, &PlayScreen::ShowSetting);
    panel->fruitProgress = box::BuildMergeStrip(window);
    panel->boosterButtonLayout = box::BuildBoosterRow(window);
    panel->buttons = panel->boosterButtonLayout->GetSceneObject();

    const BoxChannels& channels = BoxChannels::Get();
    // A plain reference for the lambdas to capture, because before C++20 a lambda cannot capture a
    // structured binding such as `panel`.
    PlayScreen& screen = *panel;
    SceneObject& object = window.GetRect();
    channels.scoreUpdate->Listen(object, {panel, &PlayScreen::UpdateScore});
    channels.startUsingBooster->Listen(object, {panel, [&screen] { screen.ToggleBoosterButtons(false); }});
    // The end of a booster has two listeners: this one switches the buttons back on, and the next
    // one refreshes them.
    channels.endUsingBooster->Listen(object, {panel, [&screen] { screen.ToggleBoosterButtons(true); }});
    channels.endUsingBooster->Listen(object, {panel, &PlayScreen::UpdateBoosterButtons});
    return panel;
}

}  // namespace fenwold
