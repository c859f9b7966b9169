/*
 * Declares the builders of the ad notice and the consent sheet.
 */
#pragma once

#include "ads/consent/popup_consent.h"
#include "ads/popup_inter_ads_notif.h"

namespace fenwold {

Ref<PopupInterAdsNotif> BuildPopupInterAdsNotif(Transform& layer);
Ref<PopupConsent> BuildPopupConsent(Transform& layer);

}  // namespace fenwold
