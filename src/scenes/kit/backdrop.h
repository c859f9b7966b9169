#pragma once

#include "scenes/kit/area.h"

namespace fenwold::kit {

/// The share of the window's height that the hills rise to, unless a scene asks for another.
constexpr float kHillHeight = 0.48f;

/// Sky, drifting clouds and hills over the whole of `window`. Answers the sky.
Ref<Image> PaintFen(const Area& window, float hillHeight = kHillHeight);

/// The fen behind a scene's world. Answers the whole window, for further scenery.
Area Backdrop(Transform& sceneRoot, float hillHeight = kHillHeight);

/// A clump of reeds that sways about its foot.
void Reeds(const Area& area, Vec2 foot, float height, bool mirrored);

}  // namespace fenwold::kit
