#pragma once

#include "ads/ad_manager.h"
#include "features/challenge/challenge_target_ui.h"
#include "features/challenge/current_level.h"
#include "game/game_manager.h"
#include "game/loading/loading_manager.h"
#include "studio/ui/panel.h"

namespace fenwold {

/// What the win and the lose popup share: the list of targets and the two ways out of the level.
template <class T, UiPanelType kPanelId>
class ChallengeEndPopup : public Panel<T, kPanelId> {
public:
    void GoHome() {
        if (LoadingManager::IsLoading()) return;
        ShowEndLevelInter();
        this->Gm()->LoadHome();
        this->Close();
    }

    Template<ChallengeTargetUI> targetPrefab;
    Ref<Transform> targetContainer;

protected:
    void PlayCurrentLevel() {
        if (LoadingManager::IsLoading()) return;
        ShowEndLevelInter();
        this->Gm()->LoadChallenge(CurrentChallengeLevel());
        this->Close();
    }

private:
    static void ShowEndLevelInter() {
        AdManager::Instance()->TryShowInterstitialAd(AdPlacement::kEndLevel, true);
    }
};

}  // namespace fenwold
