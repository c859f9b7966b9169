#include "studio/utils/random_picks.h"

#include "engine/core/date_time.h"

namespace fenwold::Utils {

float GetRandomPercent() {
    return Random::Range(0.0f, 100.0f);
}

RandomGenerator ClockSeededGenerator() {
    return RandomGenerator(static_cast<std::uint64_t>(DateTime::Now().Millisecond()));
}

}  // namespace fenwold::Utils
