#pragma once

namespace fenwold {

/// The values are the scenes' build indices.
enum class SceneIndex { None = -1, Splash = 0, Home = 1, Gameplay = 2, Challenge = 3 };

}  // namespace fenwold
