/*
 * Names the four boosters, lists them for loops that must cover them all, and turns each into the
 * text that keys its stock in the save.
 */
#pragma once

#include <array>
#include <string_view>

namespace fenwold {

enum class BoosterType { RemoveSmallFruit = 100, RemoveOneFruit = 101, UpgradeOneFruit = 102, Shake = 103 };

inline constexpr std::array kBoosterTypes{BoosterType::RemoveSmallFruit, BoosterType::RemoveOneFruit,
                                          BoosterType::UpgradeOneFruit, BoosterType::Shake};

/// The names are part of the save format.
constexpr std::string_view ToString(BoosterType type) {
    switch (type) {
        case BoosterType::RemoveSmallFruit:
            return "RemoveSmallFruit";
        case BoosterType::RemoveOneFruit:
            return "RemoveOneFruit";
        case BoosterType::UpgradeOneFruit:
            return "UpgradeOneFruit";
        case BoosterType::Shake:
            return "Shake";
    }
    // Reached only by a value outside the four, such as a cast integer.
    return "";
}

}  // namespace fenwold
