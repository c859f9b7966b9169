/*
 * Shows the score, the fruit strip and the booster row, reading both scores afresh from the game
 * data at each update.
 */
#include "game/ui/play_screen.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/booster/booster_button_layout.h"
#include "game/game_manager.h"
#include "game/ui/fruit_progress.h"
#include "game/ui/popup_setting.h"
#include "studio/utils/formats.h"

namespace fenwold {

void PlayScreen::Init() {
    root->SetActive(true);
    // The row may still be off from an earlier ToggleBoosterButtons(false), as the panel outlives
    // scenes.
    buttons->SetActive(true);
    fruitProgress->Init();
    boosterButtonLayout->Init();
    UpdateScore();
}

void PlayScreen::UpdateScore() {
    const GameData& data = Gm()->Data();
    score->SetText(Utils::ToFormatString(data.gameplay.score));
    highScore->SetText(Utils::ToFormatString(data.user.highScore));
}

void PlayScreen::ToggleBoosterButtons(bool enable) {
    buttons->SetActive(enable);
}

void PlayScreen::UpdateBoosterButtons() {
    boosterButtonLayout->UpdateButtons();
}

void PlayScreen::ShowSetting() {
    // A running game needs the way home.
    PopupSetting::Show(true);
}

}  // namespace fenwold
