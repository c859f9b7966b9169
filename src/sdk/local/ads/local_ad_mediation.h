/*
 * Implements the mediation interface with local ad formats that it owns. The accessors answer
 * references to its members, so these are valid only while this object lives.
 */
#pragma once

#include "sdk/local/ads/local_banner_ads.h"
#include "sdk/local/ads/local_fullscreen_ads.h"

namespace fenwold::sdk {

/// Serves test ads, with made-up revenue.
class LocalAdMediation : public AdMediation, public Object {
public:
    explicit LocalAdMediation(const LocalSettings& settings);

    void InitializeSdk() override;
    MediationConfiguration Configuration() const override { return {.countryCode = "US"}; }
    float ScreenDensity() const override;

    FullscreenAds& Interstitial() override { return _interstitial; }
    FullscreenAds& Rewarded() override { return _rewarded; }
    FullscreenAds& AppOpen() override { return _appOpen; }
    BannerAds& Banner() override { return _banner; }

private:
    // Posts itself again with one frame less until it reaches 0, then dispatches
    // `onSdkInitialized`. `frames` must not be negative, or the count would never end.
    void StartAfter(int frames);

    LocalFullscreenAds _interstitial;
    LocalFullscreenAds _rewarded;
    LocalFullscreenAds _appOpen;
    LocalBannerAds _banner;
};

}  // namespace fenwold::sdk
