#include "studio/utils/formats.h"

#include <fmt/core.h>

namespace fenwold::Utils {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;

}  // namespace

std::string ToFormatString(int value) {
    return ToFormatString(std::int64_t{value});
}

std::string ToFormatString(std::int64_t value) {
    return CultureInfo::Current().Format(value, "n0");
}

std::string ToFormatString(double value) {
    return CultureInfo::Current().Format(value, "n0");
}

std::string ToFormatString(float s, std::string_view format) {
    static const CultureInfo _usCulture("en-US");
    return _usCulture.Format(s, format);
}

std::string ToQuantityString(int value) {
    return "x" + ToFormatString(value);
}

std::string ToQuantityString(std::int64_t value) {
    return "x" + ToFormatString(value);
}

std::string ToQuantityString(double value) {
    return "x" + ToFormatString(value);
}

std::string ToCountFormat(int value, int digits) {
    return fmt::format("{:0>{}}", std::to_string(value), std::max(digits, 0));
}

std::string ToPriceString(double value, std::string_view currencyCode) {
    return GetCultureInfoFromIsoCurrencyCode(currencyCode)
        .value_or(CultureInfo::Current())
        .Format(value, "C");
}

std::optional<CultureInfo> GetCultureInfoFromIsoCurrencyCode(std::string_view code) {
    for (const CultureInfo& culture : CultureInfo::SpecificCultures()) {
        if (culture.IsoCurrencySymbol() == code) return culture;
    }
    return std::nullopt;
}

std::string ToTimeFormat(std::int64_t seconds) {
    if (seconds <= 0) return "";
    if (seconds < kMinute) return fmt::format("{}s", seconds);
    if (seconds < kHour) return fmt::format("{:02}m {:02}s", seconds / kMinute, seconds % kMinute);
    return fmt::format("{}h {:02}m", seconds / kHour, seconds % kHour / kMinute);
}

std::string ToTimeFormatCompact(std::int64_t seconds) {
    if (seconds < 0) return "";
    if (seconds < kHour) return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
    return fmt::format("{}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

}  // namespace fenwold::Utils
