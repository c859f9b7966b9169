/*
 * Shows the countdown to the free spin, or "Spin" with the notification mark once the remaining
 * time is negative; zero still counts as waiting.
 */
#include "features/lucky_wheel/lucky_wheel_button.h"

#include "engine/ui/text.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "studio/utils/formats.h"

namespace fenwold {

void LuckyWheelButton::OpenPopup() {
    PopupLuckyWheel::Show();
}

void LuckyWheelButton::UpdateTimer() {
    const int seconds = PopupLuckyWheel::GetRemainTime();
    notif->SetActive(seconds < 0);
    timer->SetText(seconds < 0 ? "Spin" : Utils::ToTimeFormatCompact(seconds));
}

}  // namespace fenwold
