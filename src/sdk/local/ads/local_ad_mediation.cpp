#include "sdk/local/ads/local_ad_mediation.h"

#include "engine/core/scheduler.h"
#include "sdk/local/ads/test_banner.h"
#include "sdk/local/event_recorder.h"

namespace fenwold::sdk {
namespace {

constexpr EventRecorder kRecorder("mediation");

// The local remote configuration takes a fixed number of frames. Counting frames here too means that on a
// machine of any speed "AdsEnabled" is known before the banner is made.
constexpr int kStartFrames = 18;

// US dollars an impression.
constexpr double kInterstitialRevenue = 0.01;
constexpr double kRewardedRevenue = 0.02;
constexpr double kAppOpenRevenue = 0.005;
constexpr double kBannerRevenue = 0.001;

}  // namespace

LocalAdMediation::LocalAdMediation(const LocalSettings& settings)
    : _interstitial(TestAdCard::Kind::Interstitial, settings.interstitial, kInterstitialRevenue),
      _rewarded(TestAdCard::Kind::RewardedVideo, settings.rewarded, kRewardedRevenue),
      _appOpen(TestAdCard::Kind::AppOpen, settings.appOpen, kAppOpenRevenue),
      _banner(settings.banner, kBannerRevenue) {}

void LocalAdMediation::InitializeSdk() {
    kRecorder.Record("init");
    StartAfter(kStartFrames);
}

void LocalAdMediation::StartAfter(int frames) {
    if (frames == 0) {
        onSdkInitialized.Dispatch(Configuration());
    } else {
        Scheduler::Post({this, [this, frames] { StartAfter(frames - 1); }});
    }
}

float LocalAdMediation::ScreenDensity() const {
    return TestBanner::ScreenDensity();
}

}  // namespace fenwold::sdk
