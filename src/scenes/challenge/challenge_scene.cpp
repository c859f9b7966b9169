/*
 * Assembles the challenge scene under a root: it builds the box, hands the box's fruit manager,
 * spawner and warning line to a new controller, and names the panels to warm. The controller also
 * gets the shared start and game-over channels, the same two that start and stop the play screen's
 * timer.
 */
#include "scenes/challenge/challenge_scene.h"

#include "features/challenge/challenge_controller.h"
#include "game/box/fruit_manager.h"
#include "game/box/fruit_spawner.h"
#include "game/box/warning_line.h"
#include "scenes/box/box_channels.h"
#include "scenes/box/box_parts.h"
#include "scenes/panel_warming.h"

namespace fenwold {

// Nothing here keeps a score or stores the box: those belong to the normal game.
void BuildChallengeScene(Transform& root) {
    const BoxParts parts = BuildBox(root);
    ChallengeController& challenge = root.CreateChild("Challenge").Add<ChallengeController>();
    challenge.fruitManager = parts.fruitManager;
    challenge.fruitSpawner = parts.fruitSpawner;
    challenge.warningLine = parts.warningLine;
    challenge.onGameStart = BoxChannels::Get().gameStart;
    challenge.onGameOver = BoxChannels::Get().gameOver;

    using enum UiPanelType;
    WarmPanels(root, {ChallengePlayScreen, PopupChallengeInit, PopupUseBooster, PopupSetting,
                      PopupChallengeWin, PopupChallengeLose});
}

}  // namespace fenwold
