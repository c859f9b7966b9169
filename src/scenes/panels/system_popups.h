/*
 * Declares the builders for the four general popups, each of which builds its panel on the given
 * layer and returns it.
 */
#pragma once

#include "game/ui/popup_no_internet.h"
#include "game/ui/popup_notification.h"
#include "game/ui/popup_rate.h"
#include "game/ui/popup_setting.h"

namespace fenwold {

Ref<PopupSetting> BuildPopupSetting(Transform& layer);
Ref<PopupRate> BuildPopupRate(Transform& layer);
Ref<PopupNotification> BuildPopupNotification(Transform& layer);
Ref<PopupNoInternet> BuildPopupNoInternet(Transform& layer);

}  // namespace fenwold
