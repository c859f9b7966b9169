#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fenwold::Utils {

/// `index` counts UTF-16 units. Beyond the end nothing changes; below 0 it throws std::invalid_argument.
std::string StringReplaceAt(const std::string& value, int index, char16_t newchar);
bool CheckArrayHasString(std::span<const std::string> c, std::string_view b);
/// "I" to "IV" for 0 to 3, else empty.
std::string GetRomanNumeralsForShipTier(int value);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace fenwold::Utils

namespace fenwold::StringExtensions {

/// What comes before, and after, the first "_"; empty if there is none.
std::string GetPrefix(std::string_view value);
std::string GetContent(std::string_view value);

/// The members of an enumeration, with their names.
template <class T>
using EnumNames = std::span<const std::pair<T, std::string_view>>;

/// The member of that name, in any letter case, or else the one named "None". Throws std::invalid_argument
/// if there is neither.
template <class T>
T ToEnum(std::string_view value, EnumNames<T> members) {
    for (const std::string_view wanted : {value, std::string_view("None")}) {
        for (const auto& [member, name] : members) {
            if (Utils::EqualsIgnoreCase(name, wanted)) return member;
        }
    }
    throw std::invalid_argument("No member is named \"" + std::string(value) + "\" or \"None\"");
}

template <class T>
bool IsEnum(std::string_view value, EnumNames<T> members) {
    const T parsed = ToEnum<T>(value, members);
    for (const auto& [member, name] : members) {
        if (member == parsed && name == "None") return false;
    }
    return true;
}

}  // namespace fenwold::StringExtensions
