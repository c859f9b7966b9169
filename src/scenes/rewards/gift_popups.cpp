/*
 * Builds the two gift popups, one for online time and one for time away, on dialogs of the same
 * size. Two shared helpers fill the middle with a showcase and the foot with claim buttons. The
 * builders store the labels and groups they get back in the panel's fields, which is how the panel
 * reaches them later.
 */
#include <fmt/format.h>

#include "scenes/kit/kit.h"
#include "scenes/rewards/reward_panels.h"

namespace fenwold {
namespace {

constexpr Vec2 kDialogSize{880, 1000};
constexpr Vec2 kFootAt{0, -345};

/// A picture in a sunburst, over a line of text and an amount of coins. Answers the amount.
Ref<Text> AddShowcase(const kit::Area& dialog, const std::string& art, const char* caption,
                      std::string name) {
    const kit::Area well = dialog.Well({0, 75}, {760, 590});
    well.Showpiece(art, {0, 90}, 280);
    well.Caption(caption, {0, -115}, kit::kNote.Sized(44));
    return well.CoinAmount(std::move(name), {0, -208}, kit::kNumber.Sized(88));
}

// `Popup` has to offer `Claim`, `ClaimAds` and `kVideoMultiplier`. The second label is made from
// that constant, so a multiplier of 3 reads "Claim x3".
template <class Popup>
void AddClaimButtons(const kit::Area& foot, Ref<Popup> panel) {
    foot.Button("Claim", "Claim", {-225, 0}, kit::kBlue, {310, 150}).OnClick(panel, &Popup::Claim);
    foot.Button("ClaimAds", fmt::format("Claim x{}", Popup::kVideoMultiplier), {170, 0}, kit::kGreen,
                {420, 150})
        .OnClick(panel, &Popup::ClaimAds)
        .VideoBadge();
}

}  // namespace

Ref<PopupOnlineReward> BuildPopupOnlineReward(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupOnlineReward>(layer, "Online Gift", kDialogSize);
    dialog.CloseButton();
    panel->rewardValueTxt = AddShowcase(dialog, "rewards/gift", "For your time in the fen", "rewardValueTxt");

    // This group and `NotClaimable` share one spot in the foot, so they would overlap if both were
    // visible. Each root is handed to the panel so that it can switch them.
    const kit::Area ready = dialog.Group("Claimable", kFootAt);
    AddClaimButtons(ready, panel);
    panel->claimableRoot = ready;

    const kit::Area waiting = dialog.Group("NotClaimable", kFootAt);
    waiting.Icon("rewards/stopwatch", {-280, 4}, 140);
    waiting.Caption("Ready in", {-70, 0}, kit::kHeading, 260);
    panel->timer = waiting.Label("timer", {210, 0}, kit::kAccent.Sized(88), 270);
    panel->notClaimableRoot = waiting;
    return panel;
}

Ref<PopupOfflineReward> BuildPopupOfflineReward(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupOfflineReward>(layer, "Welcome Back", kDialogSize);
    dialog.CloseButton();
    panel->rewardTxt = AddShowcase(dialog, "rewards/moon", "While you were away", "rewardTxt");
    AddClaimButtons(dialog.Group("Buttons", kFootAt), panel);
    return panel;
}

}  // namespace fenwold
