/*
 * Selects the first tab whenever the screen appears; an index that matches no tab would leave them
 * all unselected.
 */
#include "studio/demo/demo_shop_screen.h"

#include "studio/demo/demo_tab_button.h"

namespace fenwold {

void DemoShopScreen::OnAppear() {
    DemoPanel::OnAppear();
    SelectTabs(0);
}

void DemoShopScreen::SelectTabs(int tabIndex) {
    int index = 0;
    for (const Ref<DemoTabButton>& tab : tabButtons) tab->SetSelected(index++ == tabIndex);
}

}  // namespace fenwold
