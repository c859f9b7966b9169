#pragma once

#include <cstdint>
#include <string_view>

namespace fenwold {

/// Every scene object lies on one of up to 32 named layers, which queries and cameras filter by.
class Layers {
public:
    static constexpr int kDefault = 0;

    /// A name gets its index when it is first asked for.
    static int IndexOf(std::string_view name);
};

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
};

}  // namespace fenwold
