/*
 * Builds the two popups that end a round: the offer to continue, with its countdown, and the final
 * result. Both fill a kit dialog, keep the changing parts in the panel's fields, and tie the
 * buttons to the panel's own methods.
 */
#include "scenes/box/box_channels.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/play_panels.h"

namespace fenwold {

Ref<PopupContinue> BuildPopupContinue(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupContinue>(layer, "Box Full!", {840, 960});
    // The ring and the number share one centre, so the count stands inside the ring.
    panel->timer = dialog.Ring({0, 150}, 360);
    panel->timerText = dialog.Label("timerText", {0, 150}, kit::kHugeNumber.Sized(180));
    dialog.Passage("Clear the top of the box\nand keep your score!", {0, -135}, {700, 150});

    constexpr Vec2 kButtonSize{520, 150};
    // The throbbing is on a group around the button, because the button scales itself when pressed
    // and the two would otherwise compete.
    dialog.Throbbing({0, -330}, kButtonSize)
        .Button("Continue", "Continue", {}, kit::kGreen, kButtonSize)
        .OnClick(panel, &PopupContinue::Continue)
        .VideoBadge();
    panel->onGameOverContinue = BoxChannels::Get().gameOverContinue;
    return panel;
}

Ref<PopupGameOver> BuildPopupGameOver(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupGameOver>(layer, "Game Over", {860, 1400});
    panel->image = dialog.Picture({0, 310}, {520, 520});

    const kit::Area result = dialog.Well({0, -135}, {740, 310});
    // This caption and the next stand on the same spot, so only one should be shown at a time. The
    // panel gets their objects, which can be switched on and off.
    panel->scoreTitle = result.Caption("Score", {0, 105}, kit::Plain(56, kit::kFadedInk))->GetSceneObject();
    panel->newHighScore = result.Caption("New best!", {0, 105}, kit::kAccent)->GetSceneObject();
    kit::Pulse(panel->newHighScore->GetTransform(), 1.1f, 0.9f);
    panel->scoreText = result.Label("scoreText", {0, 5}, kit::kHugeNumber.Sized(136));
    panel->highScoreText =
        result.Amount("highScoreText", "icons/crown", {0, -105}, kit::Plain(48, kit::kFadedInk));
    panel->rewardText = dialog.CoinAmount("rewardText", {0, -375});

    dialog.Button("GoHome", "Home", {-200, -550}, kit::kBlue)
        .WithIcon("icons/home")
        .OnClick(panel, &PopupGameOver::GoHome);
    dialog.Button("Replay", "Replay", {180, -550}, kit::kGreen, {380, 150})
        .WithIcon("icons/replay")
        .OnClick(panel, &PopupGameOver::Replay);
    return panel;
}

}  // namespace fenwold
