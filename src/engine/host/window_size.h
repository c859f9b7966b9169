#pragma once

#include <string_view>

namespace fenwold {

struct WindowSize {
    int width = 0;
    int height = 0;

    /// From "540x960". Throws std::invalid_argument for another form, or a size that no screen has.
    static WindowSize Parse(std::string_view text);
};

}  // namespace fenwold
