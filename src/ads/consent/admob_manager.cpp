/*
 * Settles the player's consent before the ad service starts, as a chain of callbacks. Init asks
 * for the consent information, its answer leads to the form or straight to the start, and each
 * branch ends in the callback that Init stored.
 */
#include "ads/consent/admob_manager.h"

#include "ads/consent/app_open_ad_manager.h"
#include "sdk/mobile_ads.h"
#include "sdk/services.h"

namespace fenwold {
namespace {

sdk::MobileAds& Sdk() {
    return *sdk::GetServices().mobileAds;
}

}  // namespace

bool AdmobManager::enableGdpr = true;
static const ResetAfterRun kAdmobStatics(AdmobManager::enableGdpr);

void AdmobManager::Init(Action onInitSdk) {
    // Stored before the request goes out, because the answer leads to its use.
    _onInitSdk = std::move(onInitSdk);
    Sdk().SetRaiseAdEventsOnMainThread(true);
    Sdk().Consent().UpdateConsentInformation({this, &AdmobManager::OnConsentInfoUpdated});
}

void AdmobManager::OnConsentInfoUpdated(const std::optional<sdk::AdError>& error) {
    if (error) {
        OnConsentSettled(error);
    } else if (enableGdpr) {
        Sdk().Consent().LoadAndShowFormIfRequired({this, &AdmobManager::OnConsentSettled});
    } else {
        InitSdk();
    }
}

// An error is no consent: after one, only an answer given earlier lets the service start.
void AdmobManager::OnConsentSettled(const std::optional<sdk::AdError>& error) {
    if (error) Log::Error("{}", error->message);
    if (Sdk().Consent().CanRequestAds()) {
        InitSdk();
    } else {
        _onInitSdk();
    }
}

void AdmobManager::InitSdk() {
    // The first ad is requested when the service reports back; _onInitSdk does not wait for it to
    // load.
    Sdk().Initialize({aoaManager, &AppOpenAdManager::StartRequestAoa});
    aoaManager->Init();
    _onInitSdk();
}

}  // namespace fenwold
