/*
 * Reads the settings once and installs a full set of local services, replacing whatever set was
 * installed before.
 */
#include "sdk/local/local_services.h"

#include "sdk/local/ads/local_ad_mediation.h"
#include "sdk/local/ads/local_mobile_ads.h"
#include "sdk/local/local_analytics_backend.h"
#include "sdk/local/local_attribution.h"
#include "sdk/local/local_messaging.h"
#include "sdk/local/local_notifications.h"
#include "sdk/local/local_remote_config.h"
#include "sdk/local/local_store_review.h"
#include "sdk/services.h"

namespace fenwold::sdk {

void InstallLocalServices() {
    const LocalSettings settings = LocalSettings::Load();
    // The designated initializers must follow the order of the members in Services. Each
    // shared_ptr converts to its interface, which needs the complete local class, hence the
    // includes. Messaging and attribution take no settings.
    InstallServices({
        .analytics = std::make_shared<LocalAnalyticsBackend>(settings.backend),
        .remoteConfig = std::make_shared<LocalRemoteConfig>(settings.remoteFetch, settings.remoteConfig),
        .messaging = std::make_shared<LocalMessaging>(),
        .attribution = std::make_shared<LocalAttribution>(),
        .review = std::make_shared<LocalStoreReview>(settings.review),
        .notifications = std::make_shared<LocalNotifications>(settings.notifications),
        .mediation = std::make_shared<LocalAdMediation>(settings),
        .mobileAds = std::make_shared<LocalMobileAds>(settings),
    });
}

}  // namespace fenwold::sdk
