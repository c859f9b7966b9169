/*
 * Shows how a level was lost: the reason, what each target still lacked, and a continue if one is
 * offered. `Show` stores its arguments before `OnAppear`, because `Init` fills the popup from
 * them.
 */
#include "features/challenge/popup_challenge_lose.h"

#include "engine/ui/text.h"
#include "features/challenge/challenge_controller.h"
#include "game/config/config_manager.h"

namespace fenwold {

void PopupChallengeLose::Show(std::vector<ChallengeTargetData> targetDatas, LoseReason loseReason,
                              bool showContinueBtn) {
    PopupChallengeLose& popup = Open();
    popup._targetDatas = std::move(targetDatas);
    popup._loseReason = loseReason;
    popup._showContinueBtn = showContinueBtn;
    popup.OnAppear();
}

void PopupChallengeLose::Init() {
    const auto views = ChallengeTargetUI::Fill(*targetContainer, targetPrefab, _targetDatas);
    // The views match `_targetDatas` by index. The amounts are what was left, so 0 shows the done
    // mark and 2 shows the count.
    for (std::size_t i = 0; i < views.size(); ++i) views[i]->SetDone(_targetDatas[i].amount == 0);

    const bool isTimeout = _loseReason == LoseReason::Timeout;
    title->SetText(isTimeout ? "Time's Up!" : "Box Full!");
    addTime->SetActive(isTimeout);
    bonusTimeText->SetText(fmt::format("+{0}s", Cfg()->gameCfg.challengeConfig.continueBonusTime));
    continueButton->SetActive(_showContinueBtn);
}

void PopupChallengeLose::Continue() {
    // The reason decides what the continue gives, so it goes back to the controller unchanged.
    ChallengeController::Instance()->Continue(_loseReason);
    Close();
}

}  // namespace fenwold
