#pragma once

#include <cstdint>

// Bits count from the least significant, and their numbers wrap round at the width of the value.
namespace fenwold::Utils {

constexpr int RaiseFlag(int value, int flagIdx) {
    return value | (1 << (flagIdx & 31));
}
constexpr int DownFlag(int value, int flagIdx) {
    return value & ~RaiseFlag(0, flagIdx);
}
constexpr bool CheckFlag(int value, int flagIdx) {
    return (value & RaiseFlag(0, flagIdx)) != 0;
}

constexpr std::int64_t RaiseFlagLong(std::int64_t value, int flagIdx) {
    return value | (std::int64_t{1} << (flagIdx & 63));
}
constexpr std::int64_t DownFlagLong(std::int64_t value, int flagIdx) {
    return value & ~RaiseFlagLong(0, flagIdx);
}
constexpr bool CheckFlagLong(std::int64_t value, int flagIdx) {
    return (value & RaiseFlagLong(0, flagIdx)) != 0;
}

}  // namespace fenwold::Utils
