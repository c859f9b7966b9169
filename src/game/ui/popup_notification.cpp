/*
 * Shows a message and closes it by a delayed call, kept under one id.
 */
#include "game/ui/popup_notification.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace fenwold {
namespace {

constexpr std::string_view kTimerId = "PopupNotification";

}  // namespace

void PopupNotification::Show(std::string_view message, float duration) {
    Open().OnAppear(message, duration);
}

void PopupNotification::OnAppear(std::string_view message, float duration) {
    OnAppear();
    txtMessage->SetText(message);
    // With two 3-second messages sent 2 seconds apart, the first one's call would otherwise close
    // the second after 1 second.
    Tweens::KillId(kTimerId);
    Tweens::DelayedCall(*this, duration, {this, &UIPanel::Close}).SetId(kTimerId);
}

}  // namespace fenwold
