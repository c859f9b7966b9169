#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

class ChallengeGoal;
class ChallengeRewardUI;
struct ChallengeLevelConfig;

/// Offers the player's challenge level on the home screen.
class PopupStartChallenge : public Panel<PopupStartChallenge, UiPanelType::PopupStartChallenge> {
public:
    void StartChallenge();

    Ref<ChallengeGoal> goal;
    Ref<ChallengeRewardUI> rewardUI;

private:
    void Init() override;

    const ChallengeLevelConfig* _levelConfig = nullptr;
};

}  // namespace fenwold
