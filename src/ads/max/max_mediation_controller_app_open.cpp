// App-open ads. They give no start or finish signal, and a failed load waits for the next attempt to show.

#include "ads/max/max_mediation_controller.h"

#include "ads/ad_manager.h"
#include "game/game_manager.h"

namespace fenwold {

const std::string& MaxMediationController::AoaId() const {
    return Gm()->gameSetting.aoaId;
}

void MaxMediationController::InitializeAOA() {
    sdk::FullscreenAds& ads = Sdk().AppOpen();
    // Listeners go on before the first load, so that its result cannot arrive unheard.
    ads.onHidden.AddListener({this, &Self::OnAppOpenDismissedEvent});
    ads.onDisplayed.AddListener({this, &Self::OnAppOpenDisplayedEvent});
    ads.onLoaded.AddListener({this, &Self::OnAppOpenLoadedEvent});
    ads.Load(AoaId());
}

void MaxMediationController::ShowAdIfReady() {
    // A return here asks for no load either, and nothing is queued: the next resume or load event
    // has to try again.
    if (!GameManager::EnableAds() || AdManager::Instance()->IsWatchingFullscreenAds()) return;
    sdk::FullscreenAds& ads = Sdk().AppOpen();
    if (ads.IsReady(AoaId())) {
        ads.Show(AoaId(), "");
        LogShowStart("", AdsType::AppOpen, _currentAoaAdInfo);
    } else {
        ads.Load(AoaId());
    }
}

void MaxMediationController::OnAppOpenLoadedEvent(UnitId, const sdk::AdInfo& info) {
    _currentAoaAdInfo = info;
    // Only until one has been displayed. Dismissing an ad loads the next, so without the first
    // flag each load would put another ad on screen straight after the last.
    if (!AdManager::showedFirstOpenAd && AdManager::shouldShowOpenAds) ShowAdIfReady();
}

void MaxMediationController::OnAppOpenDisplayedEvent(UnitId, const sdk::AdInfo&) {
    AdManager::showedFirstOpenAd = true;
}

void MaxMediationController::OnAppOpenDismissedEvent(UnitId, const sdk::AdInfo&) {
    Sdk().AppOpen().Load(AoaId());
}

void MaxMediationController::OnApplicationPause(bool paused) {
    // A resume before initialization is ignored, because the SDK may not be asked for ads yet.
    if (!paused && _isInited && AdManager::shouldShowResumeAds) ShowAdIfReady();
}

}  // namespace fenwold
