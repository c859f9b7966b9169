/*
 * Writes numbers the way a culture does, using ICU. Each `Format` overload leads to
 * `FormatNumber`, which turns the value into decimal text and then picks a route: a letter format
 * goes to a cached formatter built by `MakeFormatter`, anything else is read as an ICU pattern.
 * The culture in force is the chosen one if set, otherwise the device's.
 */
#include "studio/utils/culture_info.h"

#include <fmt/core.h>
#include <unicode/decimfmt.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/reset_after_run.h"

namespace fenwold {
namespace {

using icu::number::IntegerWidth;
using icu::number::LocalizedNumberFormatter;
using icu::number::Precision;

// For N, F and P without a count; C without one follows its currency.
constexpr int kDefaultDecimals = 2;
constexpr int kScientificDecimals = 6;
constexpr int kExponentDigits = 3;

std::optional<CultureInfo> chosenCulture;
const ResetAfterRun kReset(chosenCulture);

std::string TagOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    return locale.toLanguageTag<std::string>(status);
}

icu::Locale LocaleOf(const std::string& tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    // The game's font has no other digits.
    locale.setKeywordValue("numbers", "latn", status);
    return locale;
}

CultureInfo DeviceCulture() {
    const icu::Locale& locale = icu::Locale::getDefault();
    // ICU reports the C locale as en_US_POSIX, which the variant test catches.
    const bool namesNone =
        std::string_view(locale.getLanguage()).size() < 2 || std::string_view(locale.getVariant()) == "POSIX";
    return CultureInfo(namesNone ? "en-US" : TagOf(locale));
}

// A letter and up to two digits, as against a pattern.
bool IsStandard(std::string_view format) {
    // "N2" and "D12" qualify, while "#,##0.0" does not. The length limit also keeps the count
    // small enough for `std::stoi`.
    return format.empty() || (format.size() <= 3 && std::isalpha(static_cast<unsigned char>(format[0])) &&
                              format.find_first_not_of("0123456789", 1) == std::string_view::npos);
}

LocalizedNumberFormatter MakeFormatter(const CultureInfo& culture, std::string_view format) {
    // Tells "N" from "N0": the first gets the default decimals, the second none.
    const bool hasDigits = format.size() > 1;
    const int digits = hasDigits ? std::stoi(std::string(format.substr(1))) : 0;
    const Precision decimals = Precision::fixedFraction(hasDigits ? digits : kDefaultDecimals);
    // This sign setting drops the minus from a negative zero, so -0.001 as "F2" is "0.00".
    const auto plain = icu::number::NumberFormatter::withLocale(LocaleOf(culture.Name()))
                           .roundingMode(UNUM_ROUND_HALFUP)
                           .sign(UNUM_SIGN_NEGATIVE)
                           .grouping(UNUM_GROUPING_OFF);
    // Groups from four digits up even in cultures such as Spanish, which by default leave 1234
    // ungrouped.
    const auto grouped = plain.grouping(UNUM_GROUPING_ON_ALIGNED);

    // Small letters work like capitals.
    switch (format.empty() ? 'G' : std::toupper(static_cast<unsigned char>(format[0]))) {
        case 'N':
            return grouped.precision(decimals);
        case 'F':
            return plain.precision(decimals);
        case 'D':
            // 7 as "D3" is "007"; a fraction is rounded to a whole number first.
            return plain.precision(Precision::integer())
                .integerWidth(IntegerWidth::zeroFillTo(std::max(digits, 1)));
        case 'P':
            // The percent unit adds just the sign, so the value is scaled here: 0.256 as "P1"
            // shows 25.6.
            return grouped.precision(decimals)
                .unit(icu::MeasureUnit::getPercent())
                .scale(icu::number::Scale::powerOfTen(2));
        case 'E':
            // 1234.5 as "E2" is "1.23E+003" in en-US.
            return plain.precision(Precision::fixedFraction(hasDigits ? digits : kScientificDecimals))
                .notation(icu::number::Notation::scientific()
                              .withMinExponentDigits(kExponentDigits)
                              .withExponentSignDisplay(UNUM_SIGN_ALWAYS));
        case 'G':
            // The count means significant digits here: 1234.5 as "G3" is 1230. "G0" falls through
            // to plain G.
            if (digits > 0) return plain.precision(Precision::maxSignificantDigits(digits));
            return plain.precision(Precision::unlimited());
        case 'C': {
            UErrorCode status = U_ZERO_ERROR;
            const auto money = grouped.unit(icu::CurrencyUnit(culture.IsoCurrencySymbol(), status));
            // Without a count ICU uses the currency's usual decimals, two for the dollar and none
            // for the yen.
            return hasDigits ? money.precision(decimals) : money;
        }
        default:
            throw std::invalid_argument(fmt::format("\"{}\" is not a number format", format));
    }
}

// Making a formatter reads the culture's data, which is too slow to do for every label.
const LocalizedNumberFormatter& CachedFormatter(const CultureInfo& culture, std::string_view format) {
    // Keyed by culture name and format text, so a change of culture needs no clearing. Map entries
    // stay put when others are added, which keeps returned references valid.
    static std::map<std::pair<std::string, std::string>, LocalizedNumberFormatter> formatters;
    std::pair key(culture.Name(), std::string(format));
    auto entry = formatters.find(key);
    if (entry == formatters.end())
        entry = formatters.emplace(std::move(key), MakeFormatter(culture, format)).first;
    return entry->second;
}

// By way of its shortest decimal text, so that 0.3f is 0.3 and a 64-bit number keeps every digit.
template <class Number>
std::string FormatNumber(const CultureInfo& culture, Number value, std::string_view format) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    const std::string decimal = fmt::format("{}", value);
    // Infinity and NaN have no decimal digits to pass on, so they go in as a double and the format
    // is ignored.
    if (!std::isfinite(value)) {
        text = CachedFormatter(culture, "").formatDouble(static_cast<double>(value), status).toString(status);
    } else if (IsStandard(format)) {
        text = CachedFormatter(culture, format).formatDecimal(decimal, status).toString(status);
    } else {
        const icu::DecimalFormatSymbols symbols(LocaleOf(culture.Name()), status);
        icu::DecimalFormat pattern(icu::UnicodeString::fromUTF8(format), symbols, status);
        // ICU patterns round halves to even by default; this matches the letter formats, so 2.5 as
        // "0" is 3.
        pattern.setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
        pattern.format(decimal, text, nullptr, status);
    }
    // ICU calls do nothing once `status` holds a failure, so one test here covers the steps above,
    // a malformed pattern included.
    if (U_FAILURE(status)) {
        throw std::invalid_argument(
            fmt::format("Cannot write {} as \"{}\": {}", decimal, format, u_errorName(status)));
    }

    // Few fonts have the narrow no-break space that some cultures group with.
    std::string utf8;
    return text.findAndReplace(u'\u202F', u'\u00A0').toUTF8String(utf8);
}

}  // namespace

const CultureInfo& CultureInfo::Current() {
    // Read once, on the first call; a later change of the device's locale is not picked up.
    static const CultureInfo kDevice = DeviceCulture();
    return chosenCulture ? *chosenCulture : kDevice;
}

void CultureInfo::SetCurrent(CultureInfo culture) {
    chosenCulture = std::move(culture);
}

std::vector<CultureInfo> CultureInfo::SpecificCultures() {
    std::vector<CultureInfo> cultures;
    std::int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (std::int32_t i = 0; i < count; ++i) {
        // Skips bare languages such as "en", which have no currency of their own region.
        if (*locales[i].getCountry() != '\0') cultures.emplace_back(TagOf(locales[i]));
    }
    return cultures;
}

std::string CultureInfo::IsoCurrencySymbol() const {
    UErrorCode status = U_ZERO_ERROR;
    // Three letters and the closing zero.
    char16_t code[4] = {};
    // The temporary locale lives until this call ends, which is as long as the name pointer is
    // needed.
    ucurr_forLocale(LocaleOf(_name).getName(), code, std::size(code), &status);
    std::string utf8;
    return U_SUCCESS(status) && code[0] ? icu::UnicodeString(code).toUTF8String(utf8) : "XXX";
}

std::string CultureInfo::Format(std::int64_t value, std::string_view format) const {
    return FormatNumber(*this, value, format);
}

std::string CultureInfo::Format(double value, std::string_view format) const {
    return FormatNumber(*this, value, format);
}

// Kept apart from the double overload because widening comes first there: 0.3f would turn into
// 0.30000001192092896.
std::string CultureInfo::Format(float value, std::string_view format) const {
    return FormatNumber(*this, value, format);
}

}  // namespace fenwold
