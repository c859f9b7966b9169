/*
 * Builds the leaderboard popup from top to bottom: the player's tier with its score range and
 * reward, a list of ranks, and the buttons. One row builder serves both the list, through a
 * factory that the panel keeps, and the player's own row, which stands apart from the scrolled
 * content. The helpers fill the panel's fields as they go, and the buttons call back into the same
 * panel.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "features/leaderboard/rank_item.h"
#include "features/leaderboard/tier_reward.h"
#include "scenes/kit/kit.h"
#include "scenes/rewards/reward_panels.h"

namespace fenwold {
namespace {

constexpr Vec2 kRowSize{810, 132};
constexpr float kRowGap = 10;
constexpr float kRowsInView = 5;
constexpr kit::LabelStyle kRangeStyle = kit::kNote.Sized(42);

/// `owner` goes before the names of the labels.
Ref<RankItem> AddRow(const kit::Area& list, const kit::Skin& skin, const std::string& owner) {
    const kit::Area row = list.Plate(skin, {}, kRowSize);
    row.Add<CanvasGroup>();
    auto& item = row.Add<RankItem>();
    item.rankText = row.Label(owner + "rankText", {-292, 5}, kit::kAccent.Sized(46), 170);
    item.nameText = row.Label(owner + "nameText", {-40, 5}, kit::kBody.Sized(46), 300);
    // The name starts at the left edge of its box and the score below ends at the right edge of
    // its own, so both columns stay straight whatever the length of the text.
    item.nameText->alignment.x = 0;
    item.scoreText = row.Label(owner + "scoreText", {218, 5}, kit::kBody.Sized(46), 190);
    item.scoreText->alignment.x = 1;
    row.Icon("icons/trophy", {354, 5}, 58);
    return item;
}

// Nothing in it takes the pointer: the player's row stands still, so a dragged list would put it out of
// place.
void AddList(PopupLeaderboard& panel, const kit::Area& dialog, Vec2 at) {
    // Each row counts with its gap: (132 + 10) * 5 = 710. The well adds 30 and is 740 high.
    const float height = (kRowSize.y + kRowGap) * kRowsInView;
    const kit::Area well = dialog.Well(at, {850, height + 30});
    const kit::Area view = well.Group("List", {0, -2}, {850, height});
    panel.scrollRect = view.Add<ScrollView>();
    panel.scrollRect->content = view.Column({}, kRowGap);
    panel.rankItemContainer = panel.scrollRect->content->GetComponent<LayoutGroup>();
    // The list's rows are not made here. The panel gets a function that adds one row to the parent
    // it is given, which must have a rect, because the result of `AsRect` is dereferenced.
    panel.rankItemPrefab = [](Transform& parent) {
        return AddRow(kit::Area(*parent.AsRect()), kit::kTile, "");
    };
    // The prefix gives this row's labels names such as "playerRank.rankText", distinct from the
    // plain "rankText" of the list rows. Its group has the same offset as the list's.
    panel.playerRank = AddRow(well.Group("Player", {0, -2}), kit::kBlueTile, "playerRank.");
}

Ref<TierReward> AddTierReward(const kit::Area& card) {
    auto& reward = card.Add<TierReward>();
    card.Caption("Tier reward", {0, 70}, kit::kNote.Sized(32), 190);
    const kit::Area coin = card.Group("Coin");
    coin.Icon("rewards/coin_pile", {0, 8}, 96);
    reward.valueLabel = coin.Label("valueLabel", {0, -58}, kit::kBody.Sized(44), 180);
    // The coin group, with its amount, and the gift picture take up the same part of the card.
    // They are separate objects so that either can be shown without the other.
    reward.coin = coin;
    reward.gift = card.Icon("rewards/gift", {0, -18}, 130)->GetSceneObject();
    return reward;
}

void AddTier(PopupLeaderboard& panel, const kit::Area& header) {
    header.Rays({-315, 0}, 250);
    panel.tierIcon = header.Icon("", {-315, 0}, 200);
    panel.tierLabel = header.Label("tierLabel", {0, 36}, kit::kHeading, 350);

    const kit::Area range = header.Row({0, -44}, 10);
    panel.tierMinScoreLabel = range.Label("tierMinScoreLabel", {}, kRangeStyle, 155);
    panel.tierMinScoreLabel->alignment.x = 1;
    const Ref<Text> to = range.Caption("to", {}, kRangeStyle, 48);
    panel.tierMaxScoreLabel = range.Label("tierMaxScoreLabel", {}, kRangeStyle, 155);
    panel.tierMaxScoreLabel->alignment.x = 0;
    // The word "to" and the upper bound are kept together, so that hiding both leaves only the
    // lower bound.
    panel.maxScores = {to->GetSceneObject(), panel.tierMaxScoreLabel->GetSceneObject()};

    const kit::Area card = header.Plate(kit::kAmberTile, {315, 0}, {220, 220});
    panel.nextTierReward = card;
    panel.tierReward = AddTierReward(card);
}

void AddButtons(PopupLeaderboard& panel, const kit::Area& foot) {
    // Often no button is shown. These fill the foot then, and the buttons cover them.
    foot.Passage("Every point\nlifts you higher", {-235, 4}, {310, 104}, kit::kNote.Sized(42));
    // The stars stand at x 105, 205 and 305, centred on the place of the two green buttons, with
    // the middle one larger.
    for (const float side : {-1.0f, 0.0f, 1.0f})
        foot.Icon("icons/star", {205 + side * 100, 4}, side == 0 ? 104 : 76);

    // This button and `AddRank` have the same place and size, so they are alternatives. "No
    // thanks" lies to their left, over the passage, and fits beside either one: it ends at x -45
    // and they begin at -15.
    panel.continueButton = foot.Button("Close.Continue", "Continue", {205, 0}, kit::kGreen, {440, 150})
                               .OnClick(&panel, &UIPanel::Close)
                               .button;
    panel.refuseAddRankButton = foot.Button("Close.Refuse", "No thanks", {-235, 0}, kit::kBlue, {380, 150})
                                    .OnClick(&panel, &UIPanel::Close)
                                    .button;
    const kit::ButtonArea add = foot.Button("AddRank", "", {205, 0}, kit::kGreen, {440, 150})
                                    .OnClick(&panel, &PopupLeaderboard::AddRank);
    add.VideoBadge();
    panel.addRankButton = add.button;
    // The button is made without text, so the label is kept for the panel to fill.
    panel.addRankLabel = kit::Named("addRankLabel", add.label);
}

}  // namespace

Ref<PopupLeaderboard> BuildPopupLeaderboard(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupLeaderboard>(layer, "Leaderboard", {960, 1380});
    dialog.CloseButton();
    // The heights are matched by hand: the list's well reaches from y -425 to 315, and the tier
    // card from 345 to 565. A change to the row size or to `kRowsInView` moves the well's edges
    // and calls for new offsets.
    AddTier(*panel, dialog.Group("Tier", {0, 455}));
    AddList(*panel, dialog, {0, -55});
    AddButtons(*panel, dialog.From(kit::kBottom).Group("Buttons", {0, 148}));
    return panel;
}

}  // namespace fenwold
