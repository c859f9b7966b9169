#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

class RawImage;
class Text;

/// The game's own consent panel. No screen opens it.
class PopupConsent : public Panel<PopupConsent, UiPanelType::PopupConsent> {
public:
    Ref<RawImage> gameIcon;
    Ref<Text> title;

    static void Show(Action onConsentUpdated);

    /// The save notes only that the player has answered, not how.
    void OnConsentUpdate(bool agree);

private:
    void Init() override;

    Action _onConsentUpdated;
};

}  // namespace fenwold
