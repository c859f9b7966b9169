/*
 * Shows the current level's goal and rewards, and keeps its configuration so that `StartChallenge`
 * loads the same level that was shown.
 */
#include "features/challenge/popup_start_challenge.h"

#include "features/challenge/challenge_goal.h"
#include "features/challenge/challenge_reward_ui.h"
#include "features/challenge/current_level.h"
#include "game/game_manager.h"

namespace fenwold {

void PopupStartChallenge::Init() {
    _levelConfig = &CurrentChallengeLevel();
    goal->Init(*_levelConfig);
    rewardUI->Init(_levelConfig->rewards);
}

void PopupStartChallenge::StartChallenge() {
    Gm()->LoadChallenge(*_levelConfig);
    Close();
}

}  // namespace fenwold
