#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/relay.h"

namespace fenwold::sdk {

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    /// Empty until the ad is shown, and for an ad that is shown without one.
    std::string placement;
    /// In US dollars.
    double revenue = 0;
};

struct AdError {
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct MediationConfiguration {
    std::string countryCode;
};

/// What every ad format reports. The first argument is always the ad unit's id.
struct AdEvents {
    using AdEvent = Relay<const std::string&, const AdInfo&>;

    AdEvent onLoaded;
    Relay<const std::string&, const AdError&> onLoadFailed;
    AdEvent onClicked;
    AdEvent onRevenuePaid;
};

/// One format of ads that cover the screen. A loaded ad can be shown once.
class FullscreenAds : public AdEvents {
public:
    virtual ~FullscreenAds() = default;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;

    AdEvent onDisplayed;
    Relay<const std::string&, const AdError&, const AdInfo&> onDisplayFailed;
    /// Rewarded ads only, and before `onHidden`.
    Relay<const std::string&, const AdReward&, const AdInfo&> onReceivedReward;
    AdEvent onHidden;
};

enum class BannerPosition { BottomCenter };

/// Once created, a banner loads and refreshes by itself.
class BannerAds : public AdEvents {
public:
    virtual ~BannerAds() = default;

    virtual void Create(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetExtraParameter(const std::string& adUnitId, const std::string& key,
                                   const std::string& value) = 0;
    virtual void SetBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void Hide(const std::string& adUnitId) = 0;
    /// In density-independent units; empty until an ad has loaded.
    virtual Rect Layout(const std::string& adUnitId) const = 0;

    AdEvent onExpanded;
    AdEvent onCollapsed;
};

/// The service that picks an ad network for each request.
class AdMediation {
public:
    /// What the attribution service calls this mediation network.
    static constexpr const char* kNetworkId = "max";

    virtual ~AdMediation() = default;

    virtual void InitializeSdk() = 0;
    virtual MediationConfiguration Configuration() const = 0;
    /// Screen pixels to a density-independent unit.
    virtual float ScreenDensity() const = 0;

    virtual FullscreenAds& Interstitial() = 0;
    virtual FullscreenAds& Rewarded() = 0;
    virtual FullscreenAds& AppOpen() = 0;
    virtual BannerAds& Banner() = 0;

    Relay<const MediationConfiguration&> onSdkInitialized;
};

}  // namespace fenwold::sdk
