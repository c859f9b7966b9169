#pragma once

#include "sdk/local/ads/local_consent_platform.h"

namespace fenwold::sdk {

/// Serves test app-open ads, and from its start reports the game's pauses as changes of state.
class LocalMobileAds : public MobileAds, public Object {
public:
    explicit LocalMobileAds(const LocalSettings& settings)
        : _consent(settings.consent), _answer(settings.appOpen) {}

    ConsentPlatform& Consent() override { return _consent; }
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void Initialize(Action onComplete) override;
    void LoadAppOpenAd(const std::string& adUnitId, LoadCallback onAnswer) override;

private:
    void FinishLoad(const LoadCallback& onAnswer) const;
    void ReportPause(bool paused);

    LocalConsentPlatform _consent;
    LocalSettings::Ad _answer;
    bool _isStarted = false;
};

}  // namespace fenwold::sdk
