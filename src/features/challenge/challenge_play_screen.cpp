/*
 * Opens the challenge screen for a level and sets up its parts from that level's configuration.
 * `Show` stores the configuration before it calls `OnAppear`, since `Init` reads it through the
 * pointer. The other calls only pass on to the timer, the booster row and the settings popup.
 */
#include "features/challenge/challenge_play_screen.h"

#include "features/challenge/challenge_controller.h"
#include "features/challenge/challenge_target_manager.h"
#include "features/challenge/timer.h"
#include "game/booster/booster_button_layout.h"
#include "game/ui/fruit_progress.h"
#include "game/ui/popup_setting.h"

namespace fenwold {

void ChallengePlayScreen::Show(const ChallengeLevelConfig& levelConfig) {
    ChallengePlayScreen& screen = Open();
    screen._levelConfig = &levelConfig;
    screen.OnAppear();
}

void ChallengePlayScreen::Init() {
    challengeTargetManager->Init(*_levelConfig);
    fruitProgress->Init();
    // The last level may have been left while a booster was busy, and the row hidden.
    boosterButtonLayout->SetActive(true);
    boosterButtonLayout->Init();
    // The timer shows the limit but stands still here; when a countdown later reaches zero it
    // calls the controller.
    timer->Init(_levelConfig->timeLimit, {ChallengeController::Instance(), &ChallengeController::OnTimeOut});
}

void ChallengePlayScreen::AddTime(int time) {
    timer->AddTime(time);
}

void ChallengePlayScreen::UpdateBoosterButtons() {
    boosterButtonLayout->UpdateButtons();
}

void ChallengePlayScreen::ShowSetting() {
    PopupSetting::Show(/*showHomeButton=*/true);
}

}  // namespace fenwold
