/*
 * Fills the win popup from the level just won, pays its rewards and raises the player's level.
 */
#include "features/challenge/popup_challenge_win.h"

#include "features/challenge/challenge_reward_ui.h"

namespace fenwold {

void PopupChallengeWin::Init() {
    // Must be read before the level number goes up below, or it would give the next level.
    const ChallengeLevelConfig& won = CurrentChallengeLevel();
    challengeRewardUI->Init(won.rewards);
    for (const auto& view : ChallengeTargetUI::Fill(*targetContainer, targetPrefab, won.targetDatas)) {
        view->SetDone(true);
    }

    for (const auto& reward : won.rewards) reward->ClaimReward("ChallengeWin");
    int& level = Gm()->Data().user.challengeLevel;
    level = SaturatingAdd(level, 1);
}

}  // namespace fenwold
