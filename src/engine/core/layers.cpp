/*
 * Numbers layers in the order their names are first asked for, with "Default" at 0.
 */
#include "engine/core/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace fenwold {

int Layers::IndexOf(std::string_view name) {
    constexpr std::size_t kMostLayers = 32;
    static std::vector<std::string> names{"Default"};
    auto place = std::find(names.begin(), names.end(), name);
    if (place == names.end()) {
        // LayerMask has 32 bits, so index 31 is the last; known names still resolve.
        if (names.size() == kMostLayers)
            throw std::length_error("No room for the layer " + std::string(name));
        place = names.emplace(names.end(), name);
    }
    return static_cast<int>(place - names.begin());
}

}  // namespace fenwold
