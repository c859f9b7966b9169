/*
 * Tells the two game modes apart and names them, with anything but Challenge reading as "Normal".
 */
#pragma once

#include <string_view>

namespace fenwold {

enum class GameMode { Normal = 0, Challenge = 1 };

constexpr std::string_view ToString(GameMode mode) {
    return mode == GameMode::Challenge ? "Challenge" : "Normal";
}

}  // namespace fenwold
