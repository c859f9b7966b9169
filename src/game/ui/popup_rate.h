#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

/// Asks whether the player likes the game, and leads one who does to the store's review.
class PopupRate : public Panel<PopupRate, UiPanelType::PopupRate> {
public:
    void GoodRate();
    void BadRate();
    /// However it is left, the player is not asked again.
    void Close() override;

private:
    void Init() override;
};

}  // namespace fenwold
