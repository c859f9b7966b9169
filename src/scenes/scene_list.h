#pragma once

namespace fenwold {

struct Configuration;

/// Tells the engine of every scene that can be loaded.
void RegisterScenes(const Configuration& configuration);

}  // namespace fenwold
