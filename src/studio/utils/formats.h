#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "studio/utils/culture_info.h"

namespace fenwold::Utils {

/// A whole number, grouped as the current culture does: "1,500".
std::string ToFormatString(int value);
std::string ToFormatString(std::int64_t value);
std::string ToFormatString(double value);
/// Always as en-US.
std::string ToFormatString(float s, std::string_view format = "N0");

/// "x1,500".
std::string ToQuantityString(int value);
std::string ToQuantityString(std::int64_t value);
std::string ToQuantityString(double value);

/// Zeros go in front, of a minus sign too, until there are `digits` characters.
std::string ToCountFormat(int value, int digits);

/// As a culture that pays in that currency writes it, or else as the current one does.
std::string ToPriceString(double value, std::string_view currencyCode);
std::optional<CultureInfo> GetCultureInfoFromIsoCurrencyCode(std::string_view code);

/// "7s", "01m 15s" or "25h 01m"; empty for 0 or less.
std::string ToTimeFormat(std::int64_t seconds);
/// "01:15" or "25:01:01"; empty for less than 0.
std::string ToTimeFormatCompact(std::int64_t seconds);

}  // namespace fenwold::Utils
