#pragma once

#include "sdk/ad_mediation.h"
#include "sdk/local/ads/test_ad_card.h"
#include "sdk/local/local_settings.h"

namespace fenwold::sdk {

/// One full-screen format, with one ad unit. Its ads are streamed: a loaded one is not ready while the device
/// is offline.
class LocalFullscreenAds : public FullscreenAds, public Object {
public:
    LocalFullscreenAds(TestAdCard::Kind kind, LocalSettings::Ad answer, double revenue)
        : _kind(kind), _answer(answer), _revenue(revenue) {}

    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId, const std::string& placement) override;

private:
    void FinishLoad(const AdInfo& info);
    void OpenCard(const AdInfo& info);
    Action Raising(AdEvent& event, const AdInfo& info);

    TestAdCard::Kind _kind;
    LocalSettings::Ad _answer;
    double _revenue;
    bool _isLoading = false;
    bool _isLoaded = false;
};

}  // namespace fenwold::sdk
