#include "studio/utils/yielders.h"

#include <cmath>

namespace fenwold {

constexpr std::size_t kExpectedDurations = 32;
std::unordered_map<float, WaitForSeconds> Yielders::TimeInterval(kExpectedDurations);

const WaitForSeconds& Yielders::Get(float seconds) {
    const float key = static_cast<float>(std::nearbyint(static_cast<double>(seconds) * 100) / 100);
    return TimeInterval.try_emplace(key, key).first->second;
}

const WaitForEndOfFrame& Yielders::EndOffFrame() {
    static constexpr WaitForEndOfFrame kWait;
    return kWait;
}

}  // namespace fenwold
