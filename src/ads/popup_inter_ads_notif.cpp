#include "ads/popup_inter_ads_notif.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace fenwold {

void PopupInterAdsNotif::Show(Action onClose, int delay) {
    Open().OnAppear(std::move(onClose), delay);
}

void PopupInterAdsNotif::OnAppear(Action onClose, int delay) {
    if (isInited) return;
    UIPanel::OnAppear();
    // Ahead of the count, so that one which is over at once does not leave time stopped.
    Time::SetTimeScale(0);
    Init(std::move(onClose), delay);
}

void PopupInterAdsNotif::OnDisappear() {
    Panel::OnDisappear();
    Time::SetTimeScale(1);
}

void PopupInterAdsNotif::Init(Action onClose, int delay) {
    _onClose = std::move(onClose);
    _timerCoroutine.Stop();
    _timerCoroutine = StartRoutine(Countdown(delay));
}

void PopupInterAdsNotif::UpdateText(int remainingTime) {
    notif->SetText(fmt::format("ADS will show in {}s", remainingTime));
}

Routine PopupInterAdsNotif::Countdown(int from) {
    for (int remaining = from; remaining >= 0; --remaining) {
        UpdateText(remaining);
        co_await WaitForSecondsRealtime(1);
    }
    // Guarded, because only closing starts game time again.
    RunGuarded(std::exchange(_onClose, nullptr));
    Close();
}

}  // namespace fenwold
