#pragma once

#include "game/config/challenge_config.h"

namespace fenwold {

/// The challenge level that the player has reached.
const ChallengeLevelConfig& CurrentChallengeLevel();

}  // namespace fenwold
