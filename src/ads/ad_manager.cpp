/*
 * Checks each request for an ad and hands it to the mediation controller. A request passes the
 * tests for ads off, a disabled placement and a loaded ad; then the caller's callbacks are stored,
 * the start signal is sent and the ad is shown. Interstitials and videos share one set of
 * callbacks, so a new request replaces the start and finish callbacks of the last. Awake has to
 * run before Init, which otherwise finds no controller and marks the first app-open ad as done.
 */
#include "ads/ad_manager.h"

#include <algorithm>

#include "ads/popup_inter_ads_notif.h"
#include "engine/core/game_time.h"
#include "game/game_manager.h"
#include "game/ui/popup_no_internet.h"
#include "game/ui/popup_notification.h"
#include "services/analytic_manager.h"

namespace fenwold {
namespace {

constexpr double kAdFreeGameStartSeconds = 15;
constexpr int kCountdownFrom = 3;
constexpr float kNoVideoNoticeSeconds = 3;

// Adds the prefix at most once: "EndLevel" becomes "Inter_EndLevel", and a name that already
// begins with it comes back unchanged.
std::string WithPrefix(const char* prefix, const std::string& input) {
    return input.starts_with(prefix) ? input : prefix + input;
}

}  // namespace

bool AdManager::shouldShowOpenAds = true;
bool AdManager::shouldShowResumeAds = true;
bool AdManager::showedFirstOpenAd = false;
static const ResetAfterRun kAdManagerStatics(AdManager::shouldShowOpenAds, AdManager::shouldShowResumeAds,
                                             AdManager::showedFirstOpenAd);

void AdManager::Awake() {
    Singleton::Awake();
    if (network == AdsNetwork::Max) _mediationController = maxMediation;
}

void AdManager::Init() {
    if (_mediationController) {
        _mediationController->Init();
    } else {
        // No app-open ad will come, so the loader must not wait for one.
        showedFirstOpenAd = true;
    }
}

void AdManager::LoadInterReward() {
    if (_mediationController) _mediationController->LoadInterReward();
}

void AdManager::RegisterCallback(Action onStartAds, Action onFinishAds, Action onGetReward) {
    onStartFullscreenAds = std::move(onStartAds);
    onFinishFullscreenAds = std::move(onFinishAds);
    onGetRewardedAds = std::move(onGetReward);
}

bool AdManager::AreAdsOn() const {
    return _mediationController && GameManager::EnableAds();
}

bool AdManager::IsInterstitialAdReady() const {
    return _mediationController && _mediationController->IsInterstitialLoaded();
}

bool AdManager::IsRewardAdReady() const {
    return _mediationController && _mediationController->IsRewardedAdLoaded();
}

bool AdManager::IsBannerAdReady() const {
    return _mediationController && _mediationController->IsBannerAdLoaded();
}

bool AdManager::IsAdsEnable(std::string_view placement) const {
    return std::ranges::find(disableAdPlacements, placement) == disableAdPlacements.end();
}

void AdManager::ResetInterCooldown() {
    _lastTimeShowInter = Time::GameTime();
}

void AdManager::VerifyInterCooldownOnGameStart() {
    // The last show is dated back so that 15 seconds of the common cooldown remain: at game time
    // 100 with a cooldown of 90 it becomes 100 + 15 - 90 = 25, and 25 + 90 is 115. The maximum
    // keeps a later date, so a longer wait is not cut short.
    _lastTimeShowInter =
        std::max(_lastTimeShowInter, Time::GameTime() + kAdFreeGameStartSeconds - interCooldown);
}

bool AdManager::CanShowInterstitial(std::string_view placement) const {
    const auto own = interCooldownOverrideMap.find(placement);
    const float cooldown = own != interCooldownOverrideMap.end() ? own->second : interCooldown;
    // The tolerance lets a wait that misses the cooldown by a rounding error count as complete.
    return Time::GameTime() - _lastTimeShowInter >= cooldown - Time::kTolerance;
}

bool AdManager::TryShowInterstitialAd(const std::string& placement, bool notif, Action onStart,
                                      Action onFinish) {
    if (!CanShowInterstitial(placement)) return false;
    const auto finishAndRestartCooldown = [this, onFinish] {
        onFinish();
        ResetInterCooldown();
    };
    // This spaces out the attempts. The finish callback restarts the count, so the time from here
    // to the finish signal does not use up the next wait.
    ResetInterCooldown();
    return ShowInterstitialAd(placement, notif, std::move(onStart), {this, finishAndRestartCooldown});
}

bool AdManager::ShowInterstitialAd(const std::string& placement, bool notif, Action onStart,
                                   Action onFinish) {
    if (!AreAdsOn() || !IsAdsEnable(placement)) return false;
    if (!IsInterstitialAdReady()) {
        AnalyticManager::LogEvent("monetize_novideo_inter");
        return false;
    }

    // A video may be on its way to the screen at this moment, so its reward stays.
    RegisterCallback(std::move(onStart), std::move(onFinish), onGetRewardedAds);
    // Holds its own copy of the placement, since with a countdown it runs after this method has
    // returned.
    const auto show = [this, placement] {
        // The start signal comes first because ShowInterstitial ends the watch at once if the ad
        // is no longer ready.
        _mediationController->OnStartWatchFullscreenAds();
        _mediationController->ShowInterstitial(VerifyInterAdPlacement(placement));
    };
    if (notif) {
        PopupInterAdsNotif::Show({this, show}, kCountdownFrom);
    } else {
        show();
    }
    return true;
}

bool AdManager::ShowRewardedAds(const std::string& placement, Action onGetReward, Action onStart,
                                Action onFinish) {
    AdsType type = AdsType::RewardedVideo;
    AdsStatus status = AdsStatus::NoAds;
    bool isOnItsWay = false;

    if (!AreAdsOn() || !IsAdsEnable(placement)) {
        // Pays directly and leaves the registered callbacks alone, so a video in progress keeps
        // its reward. The method then returns false, which therefore does not mean unpaid.
        onGetReward();
    } else if (IsRewardAdReady()) {
        status = _mediationController->RewardAdStatus();
        RegisterCallback(std::move(onStart), std::move(onFinish), std::move(onGetReward));
        _mediationController->OnStartWatchFullscreenAds();
        _mediationController->ShowRewardedAd(VerifyRewardAdPlacement(placement));
        isOnItsWay = true;
    } else {
        AnalyticManager::LogEvent("monetize_novideo_rewarded");
        if (GameManager::NetworkAvailable()) {
            type = AdsType::Interstitial;
            status = _mediationController->InterAdStatus();
            // The substitute gets neither onStart nor onFinish: its finish signal is used to pay
            // the reward.
            isOnItsWay = ShowSubstitute(placement, std::move(onGetReward));
            if (!isOnItsWay) {
                PopupNotification::Show("No reward video available! Try again later.", kNoVideoNoticeSeconds);
            }
        } else {
            status = AdsStatus::NoNetwork;
            PopupNoInternet::Show();
        }
    }

    // Reached on every path, with the kind of ad that was tried last: with neither ad ready, a
    // press is logged as Interstitial while online, and as RewardedVideo with NoNetwork while
    // offline.
    AnalyticManager::LogAdButtonClicked(placement, type, status);
    return isOnItsWay;
}

bool AdManager::ShowSubstitute(const std::string& placement, Action onGetReward) {
    // A countdown that was already running gives this callback a second finish signal, which must pay
    // nothing.
    const auto finish = [this, unpaid = std::make_shared<Action>(std::move(onGetReward))] {
        // A displayed substitute has been logged by now. One that failed must not pass its flag to the next
        // ad.
        _logAdRewardReceiveFlag = false;
        // Copies of this callback share one Action through the pointer, and it is emptied before
        // the call, so the first signal pays and later ones find nothing.
        std::exchange(*unpaid, nullptr)();
    };
    // The name collects both prefixes: "Continue" becomes "Reward_Continue" here and
    // "Inter_Reward_Continue" for the service. IsAdsEnable is asked about the first of these, so a
    // substitute can be disabled apart from its video.
    if (!ShowInterstitialAd(VerifyRewardAdPlacement(placement), /*notif=*/false, nullptr, {this, finish}))
        return false;
    _logAdRewardReceiveFlag = true;
    return true;
}

void AdManager::PayReward() {
    // Emptied before the call, so a reward that asks for another video does not have its new
    // callback wiped afterwards.
    std::exchange(onGetRewardedAds, nullptr)();
}

void AdManager::TryLogAdRewardReceived(const std::string& location, AdsType adsType,
                                       const std::string& adNetwork) {
    if (adsType != AdsType::RewardedVideo && !_logAdRewardReceiveFlag) return;
    _logAdRewardReceiveFlag = false;
    AnalyticManager::LogAdRewardReceived(location, adsType, CurrentAdSource, adNetwork);
}

bool AdManager::ShowBanner() {
    // Cleared first, so each early return leaves the banner marked as hidden.
    _isBannerEnable = false;
    if (!AreAdsOn()) return false;
    if (!IsBannerAdReady()) {
        if (!GameManager::NetworkAvailable()) PopupNoInternet::Show();
        return false;
    }
    _mediationController->ShowBanner();
    _isBannerEnable = true;
    return true;
}

void AdManager::HideBanner() {
    if (_mediationController) _mediationController->HideBanner();
    _isBannerEnable = false;
}

bool AdManager::IsBannerEnable() const {
    return AreAdsOn() && _isBannerEnable;
}

float AdManager::GetBannerHeight() const {
    return IsBannerEnable() ? _mediationController->GetBannerHeight() : 0;
}

std::string AdManager::VerifyInterAdPlacement(const std::string& input) {
    return WithPrefix("Inter_", input);
}

std::string AdManager::VerifyRewardAdPlacement(const std::string& input) {
    return WithPrefix("Reward_", input);
}

}  // namespace fenwold
