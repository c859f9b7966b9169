#pragma once

#include <unordered_map>

#include "engine/core/routine.h"

namespace fenwold {

/// The waits that routines share: `co_await Yielders::Get(0.5f);`.
class Yielders {
public:
    /// On game time, for `seconds` rounded to hundredths (halves to even).
    static const WaitForSeconds& Get(float seconds);
    static const WaitForEndOfFrame& EndOffFrame();

private:
    static std::unordered_map<float, WaitForSeconds> TimeInterval;
};

}  // namespace fenwold
