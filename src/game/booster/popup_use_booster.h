#pragma once

#include "game/config/booster_config.h"
#include "studio/events/event_channel.h"
#include "studio/ui/panel.h"
#include "studio/utils/serialized_dictionary.h"

namespace fenwold {

class Image;
class Text;

/// Describes a booster and starts it, from the stock or for a video.
class PopupUseBooster : public Panel<PopupUseBooster, UiPanelType::PopupUseBooster> {
public:
    static void Show(const BoosterConfig& config);

    void Use();
    void UseAds();
    void OnUse();

    Ref<Text> boosterName;
    Ref<Text> boosterDescription;
    Ref<Image> boosterIcon;
    Ref<SceneObject> useButton;
    Ref<SceneObject> useAdsButton;
    /// The channel that starts each booster.
    SerializedDictionary<BoosterType, EventRef<VoidEvent>> useBoosterEventMap;

private:
    void Init() override;

    BoosterConfig _boosterConfig;
};

}  // namespace fenwold
