/*
 * Turns two signals of play into requests for an interstitial: the fruit event, which respects the
 * cooldown, and a timer in Update, which does not.
 */
#include "ads/gameplay_inter_controller.h"

#include "ads/ad_manager.h"
#include "engine/core/game_time.h"
#include "game/loading/loading_manager.h"
#include "studio/events/event_global_manager.h"
#include "studio/utils/mv_input.h"

namespace fenwold {
namespace {

constexpr float kIdleSeconds = 30;

}  // namespace

void GameplayInterController::OnEnable() {
    Evm()->onFruitFall.AddListener({this, &GameplayInterController::TryShowBreakAds});
}

void GameplayInterController::OnDisable() {
    // The event hub may already be gone when this object is disabled.
    if (const auto hub = Evm())
        hub->onFruitFall.RemoveListener({this, &GameplayInterController::TryShowBreakAds});
}

void GameplayInterController::Update() {
    _idleTime += Time::DeltaTime();
    if (MVInput::IsMouseDown() || MVInput::IsMouseHeld()) {
        _idleTime = 0;
    } else if (_idleTime > kIdleSeconds) {
        ShowIdleInter();
        // Cleared whether or not an ad came, so the next request is another 30 idle seconds away.
        _idleTime = 0;
    }
}

void GameplayInterController::TryShowBreakAds() {
    if (LoadingManager::IsLoading()) return;
    AdManager::Instance()->TryShowInterstitialAd(AdPlacement::kBreakAds, /*notif=*/true);
}

void GameplayInterController::ShowIdleInter() {
    if (LoadingManager::IsLoading()) return;
    const Ref<AdManager> ads = AdManager::Instance();
    // The finish callback restarts the cooldown, so a break ad does not follow closely on an idle
    // one.
    ads->ShowInterstitialAd(AdPlacement::kIdle, /*notif=*/true, nullptr,
                            {ads, &AdManager::ResetInterCooldown});
}

}  // namespace fenwold
