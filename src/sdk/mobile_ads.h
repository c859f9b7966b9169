#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/relay.h"
#include "sdk/ad_mediation.h"

namespace fenwold::sdk {

/// Knows whether the player has to be asked about personal data, and asks.
class ConsentPlatform {
public:
    using Callback = Delegate<void(const std::optional<AdError>&)>;

    virtual ~ConsentPlatform() = default;

    virtual void UpdateConsentInformation(Callback onUpdated) = 0;
    /// `onDismissed` also runs when no form was needed.
    virtual void LoadAndShowFormIfRequired(Callback onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};

struct AdValue {
    std::string currencyCode;
    /// In millionths of the currency.
    std::int64_t value = 0;
};

/// A loaded ad, to be shown once.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    virtual void Show() = 0;

    Relay<> onClosed;
    Relay<const AdError&> onFailedToPresent;
    Relay<> onOpened;
    Relay<> onImpressionRecorded;
    Relay<const AdValue&> onPaid;
};

enum class AppState { Background, Foreground };

/// The second ad service, which comes with a consent platform.
class MobileAds {
public:
    /// Gets either an ad or an error.
    using LoadCallback = Delegate<void(std::shared_ptr<AppOpenAd>, const std::optional<AdError>&)>;

    virtual ~MobileAds() = default;

    virtual ConsentPlatform& Consent() = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(Action onComplete) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, LoadCallback onAnswer) = 0;

    Relay<AppState> onAppStateChanged;
};

}  // namespace fenwold::sdk
