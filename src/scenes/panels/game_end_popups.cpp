#include "scenes/box/box_channels.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/play_panels.h"

namespace fenwold {

Ref<PopupContinue> BuildPopupContinue(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupContinue>(layer, "Box Full!", {840, 960});
    panel->timer = dialog.Ring({0, 150}, 360);
    panel->timerText = dialog.Label("timerText", {0, 150}, kit::kHugeNumber.Sized(180));
    dialog.Paragraph("Offer", {0, -135}, {700, 150})
        ->SetText("Clear the top of the box\nand keep your score!");

    const kit::Area throb = dialog.Group("Throb", {0, -330});
    kit::Pulse(throb.GetRect(), 1.05f, 1);
    throb.Button("Continue", "Continue", {}, kit::kGreen, {540, 150})
        .WithIcon("icons/video")
        .OnClick(panel, &PopupContinue::Continue);
    panel->onGameOverContinue = BoxChannels::Get().gameOverContinue;
    return panel;
}

Ref<PopupGameOver> BuildPopupGameOver(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupGameOver>(layer, "Game Over", {860, 1400});
    panel->image = dialog.Picture({0, 310}, {520, 520});

    const kit::Area result = dialog.Well({0, -135}, {720, 310});
    panel->scoreTitle = result.Caption("Score", {0, 105}, kit::Plain(56, kit::kFadedInk))->GetSceneObject();
    panel->newHighScore = result.Caption("New best!", {0, 105}, kit::kAccent)->GetSceneObject();
    kit::Pulse(panel->newHighScore->GetTransform(), 1.1f, 0.9f);
    panel->scoreText = result.Label("scoreText", {0, 5}, kit::kHugeNumber.Sized(136));
    panel->highScoreText =
        result.Amount("highScoreText", "icons/crown", {0, -105}, kit::Plain(48, kit::kFadedInk));
    panel->rewardText = dialog.CoinAmount("rewardText", {0, -375});

    dialog.Button("GoHome", "Home", {-205, -550}, kit::kBlue, {310, 150})
        .OnClick(panel, &PopupGameOver::GoHome);
    dialog.Button("Replay", "Replay", {170, -550}, kit::kGreen, {380, 150})
        .OnClick(panel, &PopupGameOver::Replay);
    return panel;
}

}  // namespace fenwold
