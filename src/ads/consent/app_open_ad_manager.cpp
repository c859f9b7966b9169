/*
 * Loads and shows one app-open ad at a time. StartRequestAoa leads to OnLoadAoaResponse, which
 * tries to show the ad straight away while the first is still due, and otherwise keeps it for the
 * next return to the foreground. Closing an ad, failing to present it, or wanting one when none is
 * available starts a new request, while a failed load goes through RetryLoad. The flag
 * showedFirstOpenAd separates the two phases.
 */
#include "ads/consent/app_open_ad_manager.h"

#include "game/game_manager.h"
#include "sdk/services.h"

namespace fenwold {
namespace {

using Self = AppOpenAdManager;

constexpr double kAdLifeSeconds = 4 * 60 * 60;
constexpr int kFirstAdRetries = 3;
constexpr float kFirstAdRetrySeconds = 1;

}  // namespace

bool AppOpenAdManager::shouldShowOpenAds = true;
bool AppOpenAdManager::shouldShowResumeAds = true;
bool AppOpenAdManager::isWatchingOtherAds = false;
bool AppOpenAdManager::showedFirstOpenAd = false;
int AppOpenAdManager::tryGetAoaTime = -1;
static const ResetAfterRun kAppOpenStatics(Self::shouldShowOpenAds, Self::shouldShowResumeAds,
                                           Self::isWatchingOtherAds, Self::showedFirstOpenAd,
                                           Self::tryGetAoaTime);

void AppOpenAdManager::Init() {
    sdk::GetServices().mobileAds->onAppStateChanged.AddListener({this, &Self::OnAppStateChanged});
}

void AppOpenAdManager::StartRequestAoa() {
    if (!GameManager::EnableAds()) return;
    const std::string& unit = GameManager::Instance()->gameSetting.aoaId;
    sdk::GetServices().mobileAds->LoadAppOpenAd(unit, {this, &Self::OnLoadAoaResponse});
    Log::Info("Request AOA - Id: {}", unit);
}

void AppOpenAdManager::OnLoadAoaResponse(std::shared_ptr<sdk::AppOpenAd> ad,
                                         const std::optional<sdk::AdError>& error) {
    if (error) {
        Log::Info("Failed to load Aoa. (reason: {})", error->message);
        RetryLoad();
        return;
    }
    _ad = std::move(ad);
    _loadTime = DateTime::UtcNow();
    if (!showedFirstOpenAd) ShowOpenAppAd();
}

void AppOpenAdManager::RetryLoad() {
    const Action load{this, &Self::StartRequestAoa};
    // Up to 3 retries follow the first failed request, one second apart. When the fourth request
    // fails too, the first ad is given up, and from that failure on tryGetAoaTime decides about
    // another try.
    if (!showedFirstOpenAd && _firstOpenAdAttemp < kFirstAdRetries) {
        ++_firstOpenAdAttemp;
        Invoke(load, kFirstAdRetrySeconds);
        return;
    }
    showedFirstOpenAd = true;
    if (tryGetAoaTime > 0) Invoke(load, static_cast<float>(tryGetAoaTime));
}

bool AppOpenAdManager::IsAdAvailable() const {
    // The age is taken in UTC, so a change of time zone neither expires an ad nor prolongs it. At
    // exactly 14400 seconds the ad has expired.
    return _ad && (DateTime::UtcNow() - _loadTime).TotalSeconds() < kAdLifeSeconds;
}

bool AppOpenAdManager::ShowAoa() {
    if (!GameManager::EnableAds() || _isShowingAoa) return false;
    if (!IsAdAvailable()) {
        StartRequestAoa();
        return false;
    }
    // The listeners belong to this one ad, and are added before Show so that none of its signals
    // is missed.
    _ad->onClosed.AddListener({this, &Self::HandleAdDidDismissFullScreenContent});
    _ad->onFailedToPresent.AddListener({this, &Self::HandleAdFailedToPresentFullScreenContent});
    _ad->onOpened.AddListener({this, &Self::HandleAdDidPresentFullScreenContent});
    _ad->onImpressionRecorded.AddListener({this, &Self::HandleAdDidRecordImpression});
    _ad->onPaid.AddListener({this, &Self::HandlePaidEvent});
    _ad->Show();
    // The ad has been asked to show, no more: _isShowingAoa is set later, by its displayed signal.
    return true;
}

void AppOpenAdManager::ShowOpenAppAd() {
    if (!shouldShowOpenAds) return;
    ShowAoa();
    showedFirstOpenAd = true;
}

void AppOpenAdManager::ShowResumeAppAd() {
    if (shouldShowResumeAds) ShowAoa();
}

void AppOpenAdManager::OnAppStateChanged(sdk::AppState state) {
    const bool isInFront = state == sdk::AppState::Foreground;
    Log::Info("App State is {}", isInFront ? "Foreground" : "Background");
    if (isInFront) ShowResumeAppAd();
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
    Log::Info("Closed app open ad");
    // A used ad is dropped before the new request, so IsAdAvailable answers false until another
    // has loaded.
    _ad = nullptr;
    _isShowingAoa = false;
    StartRequestAoa();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const sdk::AdError& error) {
    Log::Info("Failed to present the ad (reason: {})", error.message);
    _ad = nullptr;
    StartRequestAoa();
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
    Log::Info("Displayed app open ad");
    _isShowingAoa = true;
}

void AppOpenAdManager::HandleAdDidRecordImpression() {
    Log::Info("Recorded ad impression");
}

void AppOpenAdManager::HandlePaidEvent(const sdk::AdValue& paid) {
    Log::Info("Received paid event. (currency: {}, value: {}", paid.currencyCode, paid.value);
}

}  // namespace fenwold
