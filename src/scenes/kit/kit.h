#pragma once

// Everything that a scene or a panel's template is built from. A template reads like this:
//
//     Ref<PopupPrize> BuildPopupPrize(Transform& layer) {
//         auto [panel, dialog] = kit::Dialog<PopupPrize>(layer, "Prize", {840, 700});
//         dialog.CloseButton();
//         panel->coinsText = dialog.Well({0, 70}, {700, 260}).CoinAmount("coinsText", {});
//         dialog.Button("Claim", "Claim", {0, -200}, kit::kGreen).OnClick(panel, &PopupPrize::Claim);
//         return panel;
//     }

#include "scenes/kit/area.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/panels.h"
