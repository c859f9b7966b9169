#include "studio/utils/yielders.h"

#include <cmath>
#include <unordered_map>

namespace fenwold {

const WaitForSeconds& Yielders::Get(float seconds) {
    constexpr std::size_t kExpectedDurations = 32;
    static std::unordered_map<float, WaitForSeconds> timeInterval(kExpectedDurations);

    const float key = static_cast<float>(std::nearbyint(static_cast<double>(seconds) * 100) / 100);
    return timeInterval.try_emplace(key, key).first->second;
}

const WaitForEndOfFrame& Yielders::EndOffFrame() {
    static constexpr WaitForEndOfFrame kWait;
    return kWait;
}

}  // namespace fenwold
