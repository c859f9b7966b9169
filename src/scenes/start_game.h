#pragma once

namespace fenwold {

/// Starts the game in the running `Engine`: installs the services, reads the configuration and opens the
/// first scene. Throws std::runtime_error, before the save has been touched, if an asset is missing or wrong.
void StartGame();

}  // namespace fenwold
