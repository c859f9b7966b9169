#pragma once

#include "scenes/kit/area.h"

namespace fenwold {

class BoosterButtonLayout;
class FruitProgress;

/// What the play screens of the normal game and the challenge have in common. `window` covers the whole
/// window, as the camera does, so that these keep their distance from the box.
namespace box {

/// The portrait column between the claw's rail and the top edge, at least 170 high. The next-fruit bubble and
/// the settings button take its right end, from `kTopBarFreeUntilX` on.
kit::Area TopBar(const kit::Area& window);
constexpr float kTopBarFreeUntilX = 200;
constexpr Vec2 kNextBubbleAt{280, -6};
kit::ButtonArea SettingsButton(const kit::Area& topBar);

/// Just under the box.
Ref<FruitProgress> BuildMergeStrip(const kit::Area& window);
/// Between the strip and the banner. It pulses during a warning and takes no taps while the game is over.
Ref<BoosterButtonLayout> BuildBoosterRow(const kit::Area& window);

}  // namespace box
}  // namespace fenwold
