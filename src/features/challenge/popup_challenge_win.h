#pragma once

#include "features/challenge/challenge_end_popup.h"

namespace fenwold {

class ChallengeRewardUI;

/// Ends a won level. Opening it pays the rewards and moves the player on to the next level.
class PopupChallengeWin : public ChallengeEndPopup<PopupChallengeWin, UiPanelType::PopupChallengeWin> {
public:
    void NextLevel() { PlayCurrentLevel(); }

    Ref<ChallengeRewardUI> challengeRewardUI;

private:
    void Init() override;
};

}  // namespace fenwold
