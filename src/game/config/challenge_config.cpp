#include "game/config/challenge_config.h"

#include <cstdint>
#include <stdexcept>

namespace fenwold {

const ChallengeLevelConfig& ChallengeConfig::GetLevelConfig(int level) const {
    if (levels.empty()) throw std::logic_error("No challenge levels are configured");
    const std::int64_t count = std::ssize(levels);
    // The level comes from the save, so it may be anything.
    return levels[((std::int64_t{level} - 1) % count + count) % count];
}

}  // namespace fenwold
