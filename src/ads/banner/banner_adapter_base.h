#pragma once

#include "ads/ad_manager.h"
#include "engine/core/response.h"
#include "studio/ui/gui_manager.h"
#include "studio/utils/interface.h"

namespace fenwold {

/// Makes room for the banner on a component of the interface, and gives it back when the banner is hidden.
template <class T>
class BannerAdapterBase : public MVBehaviour {
public:
    Ref<T> adaptableComponent;
    /// Runs after every change of layout.
    Response<> onAdapted;

    /// Measures the banner again, and lays out with or without it.
    void Adapt() {
        const AdManager& ads = *AdManager::Instance();
        bannerHeight =
            ads.GetBannerHeight() * Utils::GetCanvasScaleFactor(*GUIManager::Instance()->rootCanvasScaler);
        Log::Info("MAX banner height: {}", bannerHeight);
        if (ads.IsBannerEnable()) {
            OnShowBanner();
        } else {
            OnHideBanner();
        }
    }

    // These two use the height that was measured last.
    void OnShowBanner() {
        OnShowBannerInternal();
        onAdapted.Invoke();
    }
    void OnHideBanner() {
        OnHideBannerInternal();
        onAdapted.Invoke();
    }

    /// Adapts its own object, and takes the present layout as the one without a banner. An adapter that has
    /// been given no component does this when it wakes.
    virtual void Reset() {
        // A rectangle is the object itself; anything else is a component on it.
        if constexpr (std::derived_from<T, SceneObject>) {
            adaptableComponent = dynamic_cast<T*>(&GetSceneObject());
        } else {
            adaptableComponent = GetComponent<T>();
        }
    }

protected:
    virtual void OnShowBannerInternal() = 0;
    virtual void OnHideBannerInternal() = 0;

    void Awake() override {
        if (!adaptableComponent) Reset();
    }

    void OnEnable() override {
        Adapt();
        AdManager& ads = *AdManager::Instance();
        ads.onShowBanner.AddListener({this, &BannerAdapterBase::OnShowBanner});
        ads.onHideBanner.AddListener({this, &BannerAdapterBase::OnHideBanner});
        ads.onBannerLoaded.AddListener({this, &BannerAdapterBase::Adapt});
        _ads = ads;
    }

    void OnDisable() override {
        if (!_ads) return;
        _ads->onShowBanner.RemoveListener({this, &BannerAdapterBase::OnShowBanner});
        _ads->onHideBanner.RemoveListener({this, &BannerAdapterBase::OnHideBanner});
        _ads->onBannerLoaded.RemoveListener({this, &BannerAdapterBase::Adapt});
    }

    /// In canvas units.
    float bannerHeight = 0;

private:
    Ref<AdManager> _ads;
};

}  // namespace fenwold
