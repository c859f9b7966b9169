/*
 * Works out both layouts from the offset stored in Reset, so repeated banner signals do not add
 * up: an offset of 20 with a banner of 50 gives 70 each time, and 20 once hidden.
 */
#pragma once

#include "ads/banner/banner_adapter_base.h"
#include "engine/core/rect_transform.h"

namespace fenwold {

/// Raises a rectangle's bottom edge by the banner's height.
class BannerPaddingAdapter : public BannerAdapterBase<RectTransform> {
public:
    float paddingWithoutBanner = 0;

    void Reset() override {
        // The base call finds the component that the next line reads.
        BannerAdapterBase::Reset();
        paddingWithoutBanner = adaptableComponent->OffsetMin().y;
    }

protected:
    void OnShowBannerInternal() override {
        Utils::SetBottom(*adaptableComponent, paddingWithoutBanner + bannerHeight);
    }
    void OnHideBannerInternal() override { Utils::SetBottom(*adaptableComponent, paddingWithoutBanner); }
};

}  // namespace fenwold
