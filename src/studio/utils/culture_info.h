#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fenwold {

/// How a language and region write numbers. The digits are always 0 to 9, and halves round away from zero.
class CultureInfo {
public:
    /// A language tag such as "en-US".
    explicit CultureInfo(std::string name) : _name(std::move(name)) {}

    /// The device's. One that names no culture (the C locale) counts as en-US.
    static const CultureInfo& Current();
    /// Until the run ends.
    static void SetCurrent(CultureInfo culture);
    /// All that have a region.
    static std::vector<CultureInfo> SpecificCultures();

    const std::string& Name() const { return _name; }
    /// The region's currency, such as "USD"; "XXX" if it has none.
    std::string IsoCurrencySymbol() const;

    /// `format` is a letter with an optional count of digits: N (grouped), F (fixed), C (currency),
    /// P (percent), E (scientific), D (whole, padded with zeros) or G (plain, as is an empty format). Or it
    /// is a pattern such as "#,##0.0". Any other letter throws std::invalid_argument.
    std::string Format(std::int64_t value, std::string_view format) const;
    std::string Format(double value, std::string_view format) const;
    std::string Format(float value, std::string_view format) const;

private:
    std::string _name;
};

}  // namespace fenwold
