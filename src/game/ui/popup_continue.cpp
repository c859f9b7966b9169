/*
 * Counts down on a tween and ends in Refuse when the time runs out, or in Grant when the video
 * pays. The tween's id lets Init, OnDisappear and Grant stop a countdown that is still running.
 */
#include "game/ui/popup_continue.h"

#include "ads/ad_manager.h"
#include "ads/ad_placement.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/box/gameplay_controller.h"
#include "game/loading/loading_manager.h"
#include "game/ui/popup_game_over.h"

namespace fenwold {

void PopupContinue::Show(Action onRefuse) {
    PopupContinue& popup = Open();
    popup._onRefuse = std::move(onRefuse);
    popup.OnAppear();
}

void PopupContinue::Init() {
    Tweens::KillId(kTweenId);
    ShowTimeLeft(kDuration);
    Tweens::To(*this, kDuration, 0, kDuration, [this](float seconds) { ShowTimeLeft(seconds); })
        .SetEase(Ease::Linear)
        .SetRealTime(false)
        .SetId(kTweenId)
        .OnComplete({this, &PopupContinue::Refuse});
}

void PopupContinue::OnDisappear() {
    Tweens::KillId(kTweenId);
    Panel::OnDisappear();
}

void PopupContinue::ShowTimeLeft(float seconds) {
    // Rounded up, so 4.2 seconds left reads 5, and 0 shows only at the very end.
    timerText->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    timer->fillAmount = seconds / kDuration;
}

void PopupContinue::Refuse() {
    _onRefuse();
    Close();
}

void PopupContinue::Continue() {
    // The reward may come late, and is then only good for the game that asked for it.
    const Ref<GameplayController> game = Scene::Find<GameplayController>();
    // A load leaves the old scene alive for a while, so finding the game is not enough, and
    // IsLoading is asked too.
    const auto grantUnlessLeft = [this, game] {
        if (game && !LoadingManager::IsLoading()) Grant();
    };
    AdManager::Instance()->ShowRewardedAds(AdPlacement::kContinue, {this, grantUnlessLeft});
}

void PopupContinue::Grant() {
    // Stopped first, so that the time cannot run out and refuse what was just granted.
    Tweens::KillId(kTweenId);
    onGameOverContinue->RaiseEvent();
    Close();
    // The countdown runs on while the video is awaited, so the refusal may already have brought up
    // the result.
    if (const Ref<PopupGameOver> result = PopupGameOver::Instance()) result->Close();
}

}  // namespace fenwold
