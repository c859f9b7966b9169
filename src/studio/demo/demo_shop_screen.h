#pragma once

#include <vector>

#include "studio/demo/demo_panel.h"

namespace fenwold {

class DemoTabButton;

/// A screen of tabs, each filled with buttons that animate in. It sells nothing.
class DemoShopScreen : public DemoPanel<DemoShopScreen, UiPanelType::ScreenDemoShop> {
public:
    std::vector<Ref<DemoTabButton>> tabButtons;

    void OnAppear() override;
    void SelectTabs(int tabIndex);
};

}  // namespace fenwold
