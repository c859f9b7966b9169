#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

/// The home screen: the hub between games.
class MainScreen : public Panel<MainScreen, UiPanelType::MainScreen> {
public:
    void StartGame();
    void ShowSetting();
};

}  // namespace fenwold
