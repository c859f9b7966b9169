#include "game/ui/main_screen.h"

#include "game/game_manager.h"
#include "game/ui/popup_setting.h"

namespace fenwold {

void MainScreen::StartGame() {
    Gm()->LoadGameplay(/*isNewGame=*/true);
}

void MainScreen::ShowSetting() {
    PopupSetting::Show(/*showHomeButton=*/false);
}

}  // namespace fenwold
