/*
 * Builds the lucky wheel popup: the wheel, a progress bar with milestones, a coin counter and two
 * spin buttons. The turning part is a group of its own, handed to the panel as `spin`, while the
 * slices go into `wheelItems` in index order. A claim on a milestone's marker is passed on to the
 * `LuckyWheelProgress` that owns the bar, which finds the markers by their number of spins.
 */
#include "features/lucky_wheel/lucky_wheel_progress.h"
#include "features/lucky_wheel/lucky_wheel_progress_reward.h"
#include "features/lucky_wheel/wheel_item.h"
#include "scenes/kit/kit.h"
#include "scenes/rewards/reward_panels.h"

namespace fenwold {
namespace {

constexpr int kSlices = 8;
constexpr float kWheelSize = 800;

// Pairs a number of spins with the method that pays for reaching it.
struct Milestone {
    int spins;
    void (LuckyWheelProgress::*response)();
};

// The counts have to differ, because they become keys of `rewardMap`, and must not exceed
// `kSpinsPerRound`, or the mark would lie beyond the end of the bar.
constexpr Milestone kMilestones[] = {{3, &LuckyWheelProgress::ClaimReward1},
                                     {6, &LuckyWheelProgress::ClaimReward2},
                                     {10, &LuckyWheelProgress::ClaimReward3}};

Ref<WheelItem> AddSlice(const kit::Area& wheel, int index) {
    const kit::Area slice = wheel.Group("Slice");
    // The whole group turns about the wheel's centre, so its contents can be placed as if the
    // slice pointed straight up. Eight slices close the circle if `kSliceDegrees` is 45, and slice
    // 3 is then turned by 135 degrees.
    slice.GetRect().localEulerAngles.z = PopupLuckyWheel::kSliceDegrees * static_cast<float>(index);
    auto& item = slice.Add<WheelItem>();

    const kit::Area coin = slice.Group("Coin");
    coin.Icon("icons/coin", {0, 190}, 88);
    item.valueText = coin.Label("valueText." + std::to_string(index), {0, 285}, kit::Plain(64), 190);
    item.coin = coin;
    item.gift = slice.Icon("rewards/gift", {0, 255}, 150)->GetSceneObject();
    return item;
}

void AddWheel(PopupLuckyWheel& panel, const kit::Area& place) {
    const kit::Area wheel = place.Group("Wheel");
    wheel.Icon("rewards/wheel", {}, kWheelSize);
    for (int index = 0; index < kSlices; ++index) panel.wheelItems.push_back(AddSlice(wheel, index));
    panel.spin = wheel;

    // These are children of `place`, not of the wheel, so they stay still while it spins. They are
    // added after it to lie on top.
    place.Icon("rewards/wheel_rim", {}, kWheelSize);
    place.Icon("rewards/wheel_hub", {}, 160);
    place.Icon("rewards/wheel_pointer", {0, 385}, {105, 140});
}

Ref<LuckyWheelProgress> AddProgress(const kit::Area& well) {
    constexpr float kSpins = PopupLuckyWheel::kSpinsPerRound;
    auto& progress = well.Add<LuckyWheelProgress>();
    progress.progressTxt = well.Label("progressTxt", {-195, -54}, kit::kBody, 380);
    progress.progressSlider = well.ProgressBar({-14, 58}, {710, 52});
    progress.progressSlider->SetMaxValue(kSpins);

    const kit::Area bar(progress.progressSlider->GetRectTransform());
    for (const Milestone& milestone : kMilestones) {
        // The anchor is a fraction of the bar's length, matching the slider's maximum. In a round
        // of 10 spins, the milestone at 3 sits at 0.3 and the one at 10 at the right end.
        const kit::Area mark =
            bar.From({static_cast<float>(milestone.spins) / kSpins, 0.5f}).Group("Milestone");
        auto& marker = mark.Add<LuckyWheelProgressReward>();
        mark.Icon("rewards/milestone", {}, 92);
        marker.rewardContainer = mark;
        marker.claimed = mark.Icon("rewards/milestone_reached", {}, 92)->GetSceneObject();
        // The marker only announces the claim. The paired method runs on the shared `progress`, so
        // it has to live as long as the marker can fire.
        marker.onClaim.Add({&progress, milestone.response});
        progress.rewardMap[milestone.spins] = marker;
    }
    return progress;
}

}  // namespace

Ref<PopupLuckyWheel> BuildPopupLuckyWheel(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupLuckyWheel>(layer, "Lucky Wheel", {960, 1510});
    dialog.CloseButton();
    // The gift pays nothing, so the wheel never stops on it.
    panel->giftRate = 0;
    AddWheel(*panel, dialog.Group("WheelPlace", {0, 200}));
    const kit::Area well = dialog.Well({0, -350}, {850, 256});
    panel->luckyWheelProgress = AddProgress(well);
    // The dialog covers the home screen's counter, and the player should see the prize arrive. It widens
    // up to the progress label, so that a long number stays large.
    well.CoinCounter({195, -58}, 380);

    const kit::ButtonArea free = dialog.WaitingButton("FreeSpin", {-220, -606}, kit::kGreen, {410, 150})
                                     .OnClick(panel, &PopupLuckyWheel::FreeSpin);
    panel->spinBtn = free.button;
    panel->spinBtnLabel = kit::Named("spinBtnLabel", free.label);
    dialog.Button("SpinAds", "Extra spin", {220, -606}, kit::kBlue, {410, 150})
        .OnClick(panel, &PopupLuckyWheel::SpinAds)
        .VideoBadge();
    return panel;
}

}  // namespace fenwold
