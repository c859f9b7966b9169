/*
 * Starts push messaging and analytics, and leaves the rest of the Firebase setup to a callback.
 * `Init` hands `SetupFirebase` to the analytic manager, and the callback then fetches the app,
 * starts remote config and adds the messaging listeners. `InitAppsFlyer` is a separate entry that
 * `Init` does not call.
 */
#include "services/game_services.h"

#include <cstdlib>

#include "ads/revenue/analytics_revenue_ads.h"
#include "game/game_manager.h"
#include "sdk/attribution.h"
#include "sdk/messaging.h"
#include "sdk/services.h"
#include "services/analytic_manager.h"
#include "services/remote_config_manager.h"
#include "studio/constants.h"

namespace fenwold {
namespace {

constexpr double kSessionTimeoutSeconds = 30 * 60;

}  // namespace

void GameServices::Init() {
    sdk::GetServices().messaging->SetTokenRegistrationOnInitEnabled(true);
    AnalyticManager::Instance()->Init({this, &GameServices::SetupFirebase});
}

void GameServices::SetupFirebase() {
    const sdk::Services& services = sdk::GetServices();
    // Not enough by itself: `FirebaseInited` stays false while `firebaseApp` is empty.
    _firebaseInited = true;
    firebaseApp = services.analytics->DefaultApp();
    RemoteConfigManager::Instance()->StartAsync();
    services.analytics->SetSessionTimeout(TimeSpan::FromSeconds(kSessionTimeoutSeconds));
    services.messaging->AddTokenListener({this, &GameServices::OnTokenReceived});
    services.messaging->AddMessageListener({this, &GameServices::OnMessageReceived});
    MorvaneSdk::AnalyticsRevenueAds::Init();
}

void GameServices::InitAppsFlyer() {
    const char* const host = std::getenv("FENWOLD_ATTRIBUTION_HOST");
    sdk::Attribution& attribution = *sdk::GetServices().attribution;
    attribution.SetIsDebug(false);
    // `getenv` returns null for an unset variable, so an empty text is passed instead. The host is
    // set before `InitSdk`, and the SDK is started only after that.
    attribution.SetHost("", host ? host : "");
    attribution.InitSdk(GameConst::AppflyerAppKey(), GameManager::Instance()->gameSetting.appstoreId,
                        nullptr);
    attribution.StartSdk();
    attribution.StartAdRevenue({});
}

}  // namespace fenwold
