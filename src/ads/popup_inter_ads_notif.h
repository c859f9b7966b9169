#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

class Text;

/// Announces an interstitial. Game time stands still while it is open, so its animations must run on real
/// time.
class PopupInterAdsNotif : public Panel<PopupInterAdsNotif, UiPanelType::PopupInterAdsNotif> {
public:
    Ref<Text> notif;

    /// Counts from `delay` down to 0, a real second each, then runs `onClose` and closes. It replaces a count
    /// that is running, whose action then never runs.
    static void Show(Action onClose, int delay);

    using Panel::OnAppear;
    void OnAppear(Action onClose, int delay);
    void OnDisappear() override;

private:
    using Panel::Init;
    void Init(Action onClose, int delay);
    void UpdateText(int remainingTime);
    Routine Countdown(int from);

    RoutineHandle _timerCoroutine;
    Action _onClose;
};

}  // namespace fenwold
