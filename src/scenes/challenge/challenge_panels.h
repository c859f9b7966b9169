/*
 * Declares the builders for the challenge's play screen and its four popups. Each takes the layer
 * to build under and answers a reference to the panel, whose full type comes with the headers
 * included here.
 */
#pragma once

#include "features/challenge/challenge_play_screen.h"
#include "features/challenge/popup_challenge_init.h"
#include "features/challenge/popup_challenge_lose.h"
#include "features/challenge/popup_challenge_win.h"
#include "features/challenge/popup_start_challenge.h"

namespace fenwold {

Ref<ChallengePlayScreen> BuildChallengePlayScreen(Transform& layer);
Ref<PopupStartChallenge> BuildPopupStartChallenge(Transform& layer);
Ref<PopupChallengeInit> BuildPopupChallengeInit(Transform& layer);
Ref<PopupChallengeWin> BuildPopupChallengeWin(Transform& layer);
Ref<PopupChallengeLose> BuildPopupChallengeLose(Transform& layer);

}  // namespace fenwold
