#pragma once

#include "studio/events/event_channel.h"
#include "studio/ui/panel.h"

namespace fenwold {

class Image;
class Text;

/// Offers, for a few seconds, to play on for a video.
class PopupContinue : public Panel<PopupContinue, UiPanelType::PopupContinue> {
public:
    static constexpr float kDuration = 5;
    static constexpr const char* kTweenId = "ContinueTimer";

    /// `onRefuse` runs when the time is up.
    static void Show(Action onRefuse);

    /// Asks for the video. The countdown goes on until that has paid.
    void Continue();
    void OnDisappear() override;

    Ref<Image> timer;
    Ref<Text> timerText;
    EventRef<VoidEvent> onGameOverContinue;

private:
    void Init() override;
    void ShowTimeLeft(float seconds);
    void Refuse();
    void Grant();

    Action _onRefuse;
};

}  // namespace fenwold
