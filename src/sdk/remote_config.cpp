/*
 * Converts the text of a remote value to a boolean, a number or an integer, and throws when the
 * whole text does not spell one.
 */
#include "sdk/remote_config.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace fenwold::sdk {
namespace {

[[noreturn]] void Refuse(const std::string& text, const char* kind) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, kind));
}

template <class Number>
Number Parse(const std::string& text, const char* kind) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it cannot use, so "12px" and an integer read of
    // "1.5" fail on `stop != end`. It accepts "inf" and "nan" for a double, which isfinite
    // refuses.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) Refuse(text, kind);
    return number;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    Refuse(text, "a boolean");
}

double ConfigValue::DoubleValue() const {
    return Parse<double>(text, "a number");
}

std::int64_t ConfigValue::LongValue() const {
    return Parse<std::int64_t>(text, "an integer");
}

}  // namespace fenwold::sdk
