#include "studio/utils/strings.h"

#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>

namespace fenwold::Utils {

std::string StringReplaceAt(const std::string& value, int index, char16_t newchar) {
    if (index < 0) throw std::invalid_argument("The index of a character cannot be negative");
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(value);
    if (index >= units.length()) return value;
    std::string replaced;
    return units.setCharAt(index, newchar).toUTF8String(replaced);
}

bool CheckArrayHasString(std::span<const std::string> c, std::string_view b) {
    return std::ranges::count(c, b) > 0;
}

std::string GetRomanNumeralsForShipTier(int value) {
    constexpr std::array kNumerals{"I", "II", "III", "IV"};
    return value >= 0 && value < std::ssize(kNumerals) ? kNumerals[static_cast<std::size_t>(value)] : "";
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return icu::UnicodeString::fromUTF8(a).caseCompare(icu::UnicodeString::fromUTF8(b),
                                                       U_FOLD_CASE_DEFAULT) == 0;
}

}  // namespace fenwold::Utils

namespace fenwold::StringExtensions {

std::string GetPrefix(std::string_view value) {
    const std::size_t mark = value.find('_');
    return mark == std::string_view::npos ? "" : std::string(value.substr(0, mark));
}

std::string GetContent(std::string_view value) {
    const std::size_t mark = value.find('_');
    return mark == std::string_view::npos ? "" : std::string(value.substr(mark + 1));
}

}  // namespace fenwold::StringExtensions
