/*
 * Defines the one currency, money, and its text form.
 */
#pragma once

#include <string_view>

namespace fenwold {

enum class Currency { Money = 0 };

constexpr std::string_view ToString(Currency) {
    return "Money";
}

}  // namespace fenwold
