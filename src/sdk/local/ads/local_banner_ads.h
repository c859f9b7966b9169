/*
 * Implements the banner interface with a single `TestBanner`, whose visibility depends on two
 * separate facts: whether the caller wants it and whether an ad has loaded.
 */
#pragma once

#include "sdk/ad_mediation.h"
#include "sdk/local/local_settings.h"

namespace fenwold::sdk {

class TestBanner;

/// One banner. It loads again at intervals, and when a resized window calls for another height.
class LocalBannerAds : public BannerAds, public Object {
public:
    static constexpr float kRefreshSeconds = 60;

    LocalBannerAds(LocalSettings::Ad answer, double revenue) : _answer(answer), _info{.revenue = revenue} {}

    void Create(const std::string& adUnitId, BannerPosition position) override;
    void SetExtraParameter(const std::string& adUnitId, const std::string& key,
                           const std::string& value) override;
    void SetBackgroundColor(const std::string& adUnitId, Color color) override;
    void Show(const std::string& adUnitId) override;
    void Hide(const std::string& adUnitId) override;
    Rect Layout(const std::string& adUnitId) const override;

private:
    void Refresh();
    void Load();
    void SetShown(bool shown);
    void Expand();
    void Collapse();

    // The outcome that loads are set to have, fixed at construction.
    LocalSettings::Ad _answer;
    // The revenue is set at construction and the ids in `Create`. Most events carry it whole.
    AdInfo _info;
    // Null until `Create`, which uses that to tell a repeated call.
    Ref<TestBanner> _banner;
    bool _isShown = false;
    // Set by the first successful load and never cleared, so a later failure keeps the old ad.
    bool _isLoaded = false;
    bool _isExpanded = false;
};

}  // namespace fenwold::sdk
