#pragma once

#include "ads/banner/banner_adapter_base.h"
#include "engine/core/rect_transform.h"

namespace fenwold {

/// Makes a rectangle taller by the banner's height: for one that stands on the bottom of the screen.
class BannerHeightAdapter : public BannerAdapterBase<RectTransform> {
public:
    float heightWithoutBanner = 0;

    void Reset() override {
        BannerAdapterBase::Reset();
        heightWithoutBanner = adaptableComponent->Size().y;
    }

protected:
    void OnShowBannerInternal() override { SetHeight(heightWithoutBanner + bannerHeight); }
    void OnHideBannerInternal() override { SetHeight(heightWithoutBanner); }

private:
    void SetHeight(float height) { adaptableComponent->SetSize({adaptableComponent->Size().x, height}); }
};

}  // namespace fenwold
