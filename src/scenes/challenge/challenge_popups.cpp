/*
 * Builds the four challenge dialogs: the offer to start, the ready prompt, and the win and lose
 * results. Each builder creates the panel with its dialog, turns on stacking, adds sections from
 * top to bottom, stores in the panel the parts it needs and connects the buttons to its methods.
 * `BuildGoal`, `BuildRewards` and `GoButton` supply the sections that several dialogs share. The
 * cards and rewards themselves are not made here: the panels get templates and the rows to fill.
 */
#include "engine/ui/layout_group.h"
#include "features/challenge/challenge_goal.h"
#include "features/challenge/challenge_reward_ui.h"
#include "game/audio/type_sound.h"
#include "scenes/challenge/challenge_panels.h"
#include "scenes/challenge/target_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/reward_template.h"

// Each dialog stacks its sections from the top, so it is as tall as those that are showing.
namespace fenwold {
namespace {

// The height of 0 is a placeholder, as stacking sets the real one.
constexpr Vec2 kDialogSize{860, 0};
constexpr float kSectionWidth = 720;
constexpr float kSectionSpacing = 30;

/// A well under a heading. Answers the row in which its items go.
kit::Area Shelf(const kit::Area& parent, std::string_view heading) {
    const kit::Area well = parent.Well({}, {kSectionWidth, 330});
    well.Caption(heading, {0, 114}, kit::kBody);
    return well.Row({0, -40}, 24);
}

ChallengeGoal& BuildGoal(const kit::Area& dialog) {
    const kit::Area row = Shelf(dialog, "Merge to make");
    // The component sits on the row that also holds its cards. The time limit is added to the
    // dialog instead, so it becomes a section of its own under the shelf.
    auto& goal = row.Add<ChallengeGoal>();
    goal.targetPrefab = TargetCardTemplate();
    goal.targetContainer = row;
    goal.timeLimit = dialog.Amount("timeLimit", "rewards/stopwatch", {}, kit::kNumber);
    return goal;
}

ChallengeRewardUI& BuildRewards(const kit::Area& dialog, std::string_view heading) {
    const kit::Area row = Shelf(dialog, heading);
    auto& rewards = row.Add<ChallengeRewardUI>();
    rewards.rewardPrefab = RewardTemplate(136);
    // `Shelf` answers a row, whose layout group is what arranges the rewards as they are added.
    rewards.rewardContainer = row.GetRect().GetComponent<LayoutGroup>();
    return rewards;
}

/// The dialog's main button, which throbs.
kit::ButtonArea GoButton(const kit::Area& parent, std::string name, std::string_view text) {
    constexpr Vec2 kSize{520, 150};
    // The button fills an area of its own size, and that area does the throbbing, so the button's
    // own transform is left alone.
    return parent.Throbbing({}, kSize).Button(std::move(name), text, {}, kit::kGreen, kSize);
}

}  // namespace

Ref<PopupStartChallenge> BuildPopupStartChallenge(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupStartChallenge>(layer, "Challenge", kDialogSize);
    // The sections appear in the order in which the calls below add them: goal, rewards, button.
    dialog.StackContent(kSectionSpacing);
    // Of the four dialogs, only this one asks for a close button.
    dialog.CloseButton();
    panel->goal = BuildGoal(dialog);
    panel->rewardUI = BuildRewards(dialog, "Rewards");
    GoButton(dialog, "StartChallenge", "Start")
        .WithIcon("icons/play")
        .OnClick(panel, &PopupStartChallenge::StartChallenge);
    return panel;
}

Ref<PopupChallengeInit> BuildPopupChallengeInit(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupChallengeInit>(layer, "Ready?", kDialogSize);
    dialog.StackContent(kSectionSpacing);
    // The goal is shown once more before play, this time without the rewards.
    panel->goal = BuildGoal(dialog);
    GoButton(dialog, "StartGame", "Start")
        .WithIcon("icons/play")
        .OnClick(panel, &PopupChallengeInit::StartGame);
    return panel;
}

Ref<PopupChallengeWin> BuildPopupChallengeWin(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupChallengeWin>(layer, "You Win!", kDialogSize);
    panel->openSound = TypeSound::ChallengeWin;
    dialog.StackContent(kSectionSpacing);
    // The group reserves a height of 250 in the stack for the trophy.
    dialog.Group("Trophy", {}, {kSectionWidth, 250}).Showpiece("rewards/trophy", {}, 260);
    // The panel holds the card template and the row itself; there is no `ChallengeGoal` here, so
    // no time limit is shown.
    panel->targetPrefab = TargetCardTemplate();
    panel->targetContainer = dialog.Row({}, 24);
    panel->challengeRewardUI = BuildRewards(dialog, "You earned");

    // A row counts as one section, so the two buttons stand side by side instead of being stacked.
    const kit::Area ways = dialog.Row({}, 30);
    ways.Button("GoHome", "Home", {}, kit::kBlue)
        .WithIcon("icons/home")
        .OnClick(panel, &PopupChallengeWin::GoHome);
    ways.Button("NextLevel", "Next", {}, kit::kGreen, {350, 150})
        .WithIcon("icons/play")
        .OnClick(panel, &PopupChallengeWin::NextLevel);
    return panel;
}

Ref<PopupChallengeLose> BuildPopupChallengeLose(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupChallengeLose>(layer, "Level Lost", kDialogSize);
    // The panel keeps the heading, so its text can still be changed after the dialog is built.
    panel->title = kit::Named("title", dialog.title);
    panel->openSound = TypeSound::ChallengeLose;
    dialog.StackContent(kSectionSpacing);
    panel->targetPrefab = TargetCardTemplate();
    panel->targetContainer = Shelf(dialog, "Still to make");

    // The bonus time goes with the button: it is no news once the continue has been used.
    const kit::Area offer = dialog.Column({}, 20);
    // This is the whole column, not just the button, so switching it off also takes the bonus time
    // away and lets the dialog shrink.
    panel->continueButton = offer;
    panel->bonusTimeText = offer.Amount("bonusTimeText", "rewards/stopwatch", {}, kit::kNumber);
    // The parent holds the stopwatch as well as the number, so the two show or hide together.
    panel->addTime = panel->bonusTimeText->GetTransform().Parent();
    // Added to the column, not the dialog, so that it belongs to `continueButton`.
    GoButton(offer, "Continue", "Continue").OnClick(panel, &PopupChallengeLose::Continue);

    // Outside the offer, so both ways out remain when the continue is gone.
    const kit::Area ways = dialog.Row({}, 30);
    ways.Button("GoHome", "Home", {}, kit::kBlue)
        .WithIcon("icons/home")
        .OnClick(panel, &PopupChallengeLose::GoHome);
    ways.Button("Retry", "Retry", {}, kit::kBlue)
        .WithIcon("icons/replay")
        .OnClick(panel, &PopupChallengeLose::Retry);
    return panel;
}

}  // namespace fenwold
