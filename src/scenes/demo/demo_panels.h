/*
 * Declares the builders of the demo's panels; each takes the layer to build in and returns its
 * panel.
 */
#pragma once

#include "studio/demo/demo_panel.h"
#include "studio/demo/demo_shop_screen.h"

namespace fenwold {

Ref<DemoPopup> BuildDemoPopup(Transform& layer);
Ref<DemoBottomPopup> BuildDemoBottomPopup(Transform& layer);
Ref<DemoSidePopup> BuildDemoSidePopup(Transform& layer);
Ref<DemoShopScreen> BuildDemoShopScreen(Transform& layer);

}  // namespace fenwold
