#include "game/booster/popup_use_booster.h"

#include "ads/ad_manager.h"
#include "ads/ad_placement.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/booster/booster_controller.h"
#include "game/game_manager.h"
#include "game/loading/loading_manager.h"
#include "services/analytic_manager.h"

namespace fenwold {

void PopupUseBooster::Show(const BoosterConfig& config) {
    PopupUseBooster& popup = Open();
    popup._boosterConfig = config;
    popup.OnAppear();
}

void PopupUseBooster::Init() {
    boosterName->SetText(_boosterConfig.boosterName);
    boosterDescription->SetText(_boosterConfig.boosterDescription);
    boosterIcon->sprite = _boosterConfig.icon;

    const int stock = Gm()->Data().user.boosterQuantityMap[_boosterConfig.type];
    useButton->SetActive(stock > 0);
    useAdsButton->SetActive(stock <= 0);
}

void PopupUseBooster::Use() {
    AnalyticManager::LogSpendItem(_boosterConfig.type, 1, "Use");
    OnUse();
}

void PopupUseBooster::UseAds() {
    AnalyticManager::LogSpendItem(_boosterConfig.type, 1, "UseAds");
    // The reward may come late, and is then only good for the game that asked for it: that game's booster
    // controller owns it, so a game that has been left starts nothing in the next one.
    const auto useUnlessLeaving = [this] {
        if (!LoadingManager::IsLoading()) OnUse();
    };
    const Action onReward = BoosterController::HasInstance()
                                ? Action(BoosterController::Instance(), useUnlessLeaving)
                                : Action(this, useUnlessLeaving);
    AdManager::Instance()->ShowRewardedAds(AdPlacement::kUseBooster, onReward);
}

void PopupUseBooster::OnUse() {
    useBoosterEventMap.at(_boosterConfig.type)->RaiseEvent();
    Close();
}

}  // namespace fenwold
