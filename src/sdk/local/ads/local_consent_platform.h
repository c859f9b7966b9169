#pragma once

#include "sdk/local/local_settings.h"
#include "sdk/mobile_ads.h"

namespace fenwold::sdk {

/// Requires its form once a run, and keeps the answer for the rest of it.
class LocalConsentPlatform : public ConsentPlatform, public Object {
public:
    explicit LocalConsentPlatform(LocalSettings::Consent answer) : _answer(answer) {}

    void UpdateConsentInformation(Callback onUpdated) override;
    void LoadAndShowFormIfRequired(Callback onDismissed) override;
    bool CanRequestAds() const override;

private:
    std::optional<AdError> RequestError() const;
    void ShowFormIfRequired(const Callback& onDismissed);

    LocalSettings::Consent _answer;
    bool _hasAsked = false;
};

}  // namespace fenwold::sdk
