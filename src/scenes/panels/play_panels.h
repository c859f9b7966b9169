/*
 * Declares the builders for the play screen and the four popups that go with it; each takes the
 * layer to build on and hands back a reference to the panel.
 */
#pragma once

#include "game/booster/popup_use_booster.h"
#include "game/ui/play_screen.h"
#include "game/ui/popup_continue.h"
#include "game/ui/popup_game_over.h"
#include "game/ui/popup_tutorial.h"

namespace fenwold {

Ref<PlayScreen> BuildPlayScreen(Transform& layer);
Ref<PopupTutorial> BuildPopupTutorial(Transform& layer);
Ref<PopupUseBooster> BuildPopupUseBooster(Transform& layer);
Ref<PopupContinue> BuildPopupContinue(Transform& layer);
Ref<PopupGameOver> BuildPopupGameOver(Transform& layer);

}  // namespace fenwold
