/*
 * Shows the current level's goal and, on `StartGame`, has the controller begin play before it
 * closes.
 */
#include "features/challenge/popup_challenge_init.h"

#include "features/challenge/challenge_controller.h"
#include "features/challenge/challenge_goal.h"
#include "features/challenge/current_level.h"

namespace fenwold {

void PopupChallengeInit::Init() {
    goal->Init(CurrentChallengeLevel());
}

void PopupChallengeInit::StartGame() {
    ChallengeController::Instance()->StartGame();
    Close();
}

}  // namespace fenwold
