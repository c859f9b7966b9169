#pragma once

#include "game/loading/scene_index.h"

namespace fenwold {

class Transform;

/// Not among the game's own scenes: nothing in the game leads to it.
constexpr SceneIndex kDemoScene{4};

/// A showcase of the panel framework.
void BuildDemoScene(Transform& root);

}  // namespace fenwold
