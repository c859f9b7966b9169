#pragma once

#include "features/challenge/challenge_end_popup.h"
#include "features/challenge/lose_reason.h"

namespace fenwold {

/// Ends a lost level with what was still missing, and offers its one continue.
class PopupChallengeLose : public ChallengeEndPopup<PopupChallengeLose, UiPanelType::PopupChallengeLose> {
public:
    /// `targetDatas` holds the amounts still to collect.
    static void Show(std::vector<ChallengeTargetData> targetDatas, LoseReason loseReason,
                     bool showContinueBtn);

    /// Free: it shows no ad.
    void Continue();
    void Retry() { PlayCurrentLevel(); }

    /// The line that tells of the bonus time.
    Ref<SceneObject> addTime;
    Ref<SceneObject> continueButton;
    Ref<Text> bonusTimeText;
    /// Says why the level was lost.
    Ref<Text> title;

private:
    void Init() override;

    std::vector<ChallengeTargetData> _targetDatas;
    LoseReason _loseReason = LoseReason::Timeout;
    bool _showContinueBtn = false;
};

}  // namespace fenwold
