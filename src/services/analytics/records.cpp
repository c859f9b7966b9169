/*
 * Writes each kind of record as one line of labelled fields in a fixed order. Enumerators go
 * through their own `ToString`, and doubles through `Decimal`, so fractions follow the device's
 * locale while whole-number fields are formatted directly.
 */
#include "services/analytics/records.h"

#include <fmt/core.h>
#include <unicode/dcfmtsym.h>

namespace Zephrin::Analytics::Runtime {
namespace {

/// The shortest digits that read back the same, with the device's decimal separator.
std::string Decimal(double number) {
    // fmt ignores the locale here and writes a point, so 1.5 starts as "1.5" and becomes "1,5" on
    // a device set to German. A text with no point, such as "nan", is returned as it is.
    std::string text = fmt::format("{}", number);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;

    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(status);
    // Without locale data the number keeps its point.
    if (U_FAILURE(status)) return text;
    std::string separator;
    // The separator can take several bytes in UTF-8, as the Arabic one does, so a string replaces
    // the point, not a single char.
    symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(separator);
    return text.replace(point, 1, separator);
}

}  // namespace

std::string ToString(const ProgressParam& record) {
    return fmt::format(
        "Level:{} - GameMode:{} - Status:{} - StatusNote:{} - "
        "Duration:{} - MoveUsed:{} - LivesUsed:{} - HintUsed:{}",
        record.Level, record.GameMode, ToString(record.Status), record.StatusNote, Decimal(record.Duration),
        record.MoveUsed, record.LivesUsed, record.HintUsed);
}

std::string ToString(const ResourceParam& record) {
    return fmt::format("FlowType:{} - Currency:{} - Position:{} - Amount:{} - Total:{}",
                       ToString(record.FlowType), record.Currency, record.Position, Decimal(record.Amount),
                       Decimal(record.Total));
}

std::string ToString(const ItemParam& record) {
    return fmt::format("FlowType:{} - Name:{} - Location:{} - Amount:{} - Total:{}",
                       ToString(record.FlowType), record.Name, record.Position, Decimal(record.Amount),
                       Decimal(record.Total));
}

std::string ToString(const TutorialParam& record) {
    return fmt::format("Id:{}, ActionType:{}", record.Id, ToString(record.ActionType));
}

std::string ToString(const AdsParam& record) {
    return fmt::format(
        "ActionType:{} - AdsType:{} - AdsSDK:{} - Platform:{} - Value:{} - Placement:{} - Duration:{}",
        ToString(record.ActionType), ToString(record.AdsType), record.AdsSDK, record.Platform,
        Decimal(record.ValueInUSD), record.Placement, Decimal(record.Duration));
}

std::string ToString(const CustomParam& record) {
    // A fixed text stands for the body, whose contents are not listed. A present but empty list
    // prints it too; only an absent body leaves the field blank.
    return fmt::format("EventName:{} - Body:{}", record.EventName, record.Body ? "List<ExtraParam>" : "");
}

}  // namespace Zephrin::Analytics::Runtime
