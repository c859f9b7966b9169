/*
 * Connects the home screen's buttons to the game and the popups; Init sets up the pet and offers
 * the daily reward while one can be claimed.
 */
#include "game/ui/main_screen.h"

#include "features/challenge/popup_start_challenge.h"
#include "features/daily_reward/popup_daily_reward.h"
#include "features/pet/pet_care_controller.h"
#include "game/game_manager.h"
#include "game/ui/popup_setting.h"

namespace fenwold {

void MainScreen::Init() {
    petCare->Init();
    if (PopupDailyReward::IsClaimable()) PopupDailyReward::Show();
}

void MainScreen::StartGame() {
    Gm()->LoadGameplay(/*isNewGame=*/true);
}

void MainScreen::StartChallenge() {
    PopupStartChallenge::Show();
}

void MainScreen::ShowSetting() {
    // There is no home button, as the player is at home already.
    PopupSetting::Show(/*showHomeButton=*/false);
}

}  // namespace fenwold
