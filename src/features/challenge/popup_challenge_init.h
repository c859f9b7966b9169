#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

class ChallengeGoal;

/// Shows the goal once more over the empty box, and holds the countdown until the player is ready.
class PopupChallengeInit : public Panel<PopupChallengeInit, UiPanelType::PopupChallengeInit> {
public:
    void StartGame();

    Ref<ChallengeGoal> goal;

private:
    void Init() override;
};

}  // namespace fenwold
