/*
 * Builds the challenge's play screen: a top bar with the timer, the targets and the settings
 * button, then the merge strip and the booster row. The parts are wired to the box through its
 * shared channels and not to each other: start and game over drive the timer, merges feed the
 * targets, and the use of a booster hides the booster row until it ends.
 */
#include "engine/ui/layout_group.h"
#include "features/challenge/challenge_target_manager.h"
#include "features/challenge/timer.h"
#include "game/booster/booster_button_layout.h"
#include "scenes/box/box_channels.h"
#include "scenes/box/play_hud.h"
#include "scenes/challenge/challenge_panels.h"
#include "scenes/challenge/target_templates.h"
#include "scenes/kit/kit.h"

namespace fenwold {
namespace {

Timer& BuildTimer(const kit::Area& bar) {
    const Ref<Text> label = bar.Counter("timerText", "rewards/stopwatch", {-380, 0}, 260);
    SceneObject& object = label->GetSceneObject();
    Timer& timer = object.Add<Timer>();
    timer.timerText = label;

    BoxChannels::Get().gameStart->Listen(object, {&timer, &Timer::StartTimer});
    BoxChannels::Get().gameOver->Listen(object, {&timer, &Timer::StopTimer});
    // The scene can also be left in the middle of a game, when no game over has stopped the timer.
    LoadingManager::Instance()->OnLeaveScene.AddListener({&timer, &Timer::StopTimer});
    return timer;
}

ChallengeTargetManager& BuildTargets(const kit::Area& bar) {
    const kit::Area row = bar.Row({-20, 2}, 12);
    auto& targets = row.Add<ChallengeTargetManager>();
    // The row starts empty: the manager gets the template of a slot and the layout group that is
    // to hold what is made from it.
    targets.collectorPrefab = TargetSlotTemplate();
    targets.collectorContainer = row.GetRect().GetComponent<LayoutGroup>();

    BoxChannels::Get().fruitMerged->Listen(row.GetRect(), {&targets, &ChallengeTargetManager::TryCollect});
    LoadingManager::Instance()->OnLeaveScene.AddListener(
        {&targets, &ChallengeTargetManager::StopCheckingWin});
    return targets;
}

}  // namespace

Ref<ChallengePlayScreen> BuildChallengePlayScreen(Transform& layer) {
    auto [panel, window] = kit::Screen<ChallengePlayScreen>(layer);
    const kit::Area bar = box::TopBar(window);
    panel->timer = BuildTimer(bar);
    panel->challengeTargetManager = BuildTargets(bar);
    box::SettingsButton(bar).OnClick(panel, &ChallengePlayScreen::ShowSetting);
    panel->fruitProgress = box::BuildMergeStrip(window);
    panel->boosterButtonLayout = box::BuildBoosterRow(window);

    const BoxChannels& channels = BoxChannels::Get();
    BoosterButtonLayout& boosters = *panel->boosterButtonLayout;
    SceneObject& object = window.GetRect();
    channels.startUsingBooster->Listen(object, {&boosters, [&boosters] { boosters.SetActive(false); }});
    channels.endUsingBooster->Listen(object, {&boosters, [&boosters] { boosters.SetActive(true); }});
    // The end of a booster has two listeners: the one above shows the row again, and this one has
    // the panel update its buttons.
    channels.endUsingBooster->Listen(object, {panel, &ChallengePlayScreen::UpdateBoosterButtons});
    return panel;
}

}  // namespace fenwold
