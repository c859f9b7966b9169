#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

/// Says that the network cannot be reached, and closes itself.
class PopupNoInternet : public Panel<PopupNoInternet, UiPanelType::PopupNoInternet> {
public:
    void OnDisappear() override;

private:
    void Init() override;
};

}  // namespace fenwold
