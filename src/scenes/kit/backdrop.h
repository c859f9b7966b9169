#pragma once

#include <optional>

#include "scenes/kit/area.h"

namespace fenwold::kit {

/// Both are shares of the window's height.
struct Fen {
    float hillHeight = 0.48f;
    /// The middle of the rays that turn behind the title, if there is one.
    std::optional<float> sunburstHeight = {};
};

/// Sky, drifting clouds and hills over the whole of `window`. Answers the sky.
Ref<Image> PaintFen(const Area& window, const Fen& fen = {});

/// The fen behind a scene's world. Answers the whole window, for further scenery.
Area Backdrop(Transform& sceneRoot, const Fen& fen = {});

/// Water along the foot of the window: a mere rim, under the banner, unless the window is tall.
void Shore(const Area& window);

/// A clump of reeds that sways about its foot.
void Reeds(const Area& area, Vec2 foot, float height, bool mirrored);

}  // namespace fenwold::kit
