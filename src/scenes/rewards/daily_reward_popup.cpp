/*
 * Builds the daily reward popup: a grid of day tiles, with a wide one for the last day, above a
 * foot with two alternative states. Each tile holds the looks for a due and a claimed day as
 * full-size plates, along with a row and a recipe for its rewards. The popup receives the tiles in
 * day order and both foot groups, so that it can show what fits the current day.
 */
#include <fmt/format.h>

#include "engine/ui/layout_group.h"
#include "features/daily_reward/daily_reward_item.h"
#include "scenes/kit/kit.h"
#include "scenes/reward_template.h"
#include "scenes/rewards/reward_panels.h"

namespace fenwold {
namespace {

constexpr Vec2 kTileSize{270, 290};
constexpr float kTileGap = 20;
constexpr int kColumns = 3;

// `day` counts from 1 and is used for the caption. The two state plates are added before the
// caption and the rewards, so those stay readable on top of either plate.
Ref<DailyRewardItem> AddDay(const kit::Area& dialog, int day, Vec2 at, Vec2 size) {
    const kit::Area tile = dialog.Plate(kit::kTile, at, size);
    auto& item = tile.Add<DailyRewardItem>();

    const kit::Area due = tile.Plate(kit::kAmberTile, {}, size);
    due.Rays({0, -4}, 250, kit::kWhite);
    item.claimable = due;

    const kit::Area done = tile.Plate(kit::kGreenTile, {}, size);
    done.From(kit::kTopRight).Icon("icons/done", {-28, -28}, 76);
    item.claimed = done;

    tile.From(kit::kTop).Caption(fmt::format("Day {}", day), {0, -46}, kit::kNote.Sized(40));
    // The rewards go into this row at run time. One made for 124 is 186 high, so around y -22 it
    // reaches from 71 down to -115, clear of the day caption at 145 - 46 = 99.
    item.rewardContainer = tile.Row({0, -22}, 50).GetRect().GetComponent<LayoutGroup>();
    item.rewardPrefab = RewardTemplate(124);
    return item;
}

void AddWeek(PopupDailyReward& panel, const kit::Area& dialog, Vec2 firstAt) {
    // From one tile's centre to the next: 290 across and 310 down, negative because y grows
    // upwards.
    const Vec2 pitch{kTileSize.x + kTileGap, -kTileSize.y - kTileGap};
    for (int index = 0; index < PopupDailyReward::kCycleDays - 1; ++index) {
        // The remainder gives the column and the quotient the row. Index 4 is column 1, row 1, so
        // day 5 is centred at {-290 + 290, 380 - 310} = {0, 70}.
        const Vec2 cell{static_cast<float>(index % kColumns), static_cast<float>(index / kColumns)};
        panel.dailyRewardItems.push_back(AddDay(dialog, index + 1, firstAt + cell * pitch, kTileSize));
    }

    // The last day has a row to itself.
    const Ref<DailyRewardItem> last = AddDay(dialog, PopupDailyReward::kCycleDays,
                                             firstAt + Vec2{1, 2} * pitch, kTileSize + Vec2{2 * pitch.x, 0});
    const kit::Area tile(last->GetRectTransform());
    for (const float side : {-1.0f, 1.0f}) {
        tile.Icon("fx/sparkle", {side * 275, 10}, 110)->color = kit::kAmber.face;
        tile.Icon("fx/sparkle", {side * 350, -62}, 64)->color = kit::kRed.face;
        tile.Icon("fx/sparkle", {side * 345, 68}, 48)->color = kit::kBlue.face;
    }
    // Added after the others, so the list's index stays the day minus one.
    panel.dailyRewardItems.push_back(last);
}

}  // namespace

Ref<PopupDailyReward> BuildPopupDailyReward(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupDailyReward>(layer, "Daily Reward", {960, 1310});
    dialog.CloseButton();
    AddWeek(*panel, dialog, {-290, 380});

    // The two buttons keep to different sides, so that a second tap on Claim starts no video.
    const kit::Area due = dialog.Group("Claimable", {0, -510});
    due.Passage("Today's reward is ready!", {-225, 6}, {380, 140});
    due.Button("ClaimReward", "Claim", {220, 0}, kit::kGreen, {410, 150})
        .OnClick(panel, &PopupDailyReward::ClaimReward);
    panel->claimable = due;

    const kit::Area waiting = dialog.Group("NotClaimable", {0, -510});
    // This button spans x -425 to -15 and Claim spans 15 to 425, so the two do not overlap even
    // when one group replaces the other under the finger.
    waiting.Button("SkipDay", "Skip a day", {-220, 0}, kit::kBlue, {410, 150})
        .OnClick(panel, &PopupDailyReward::SkipDay)
        .VideoBadge();
    waiting.Passage("or come back tomorrow", {230, 6}, {380, 140});
    panel->notClaimable = waiting;
    return panel;
}

}  // namespace fenwold
