/*
 * Finds weekday moments around a date, counts days and builds week ids. The weekday functions
 * share `DaysBetween` for the distance, and the two that take a time of day set it through
 * `AtTimeOfDay`.
 */
#include "studio/utils/calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace fenwold::Utils {
namespace {

constexpr int kDaysPerWeek = 7;

// From 0 to 6.
int DaysBetween(DayOfWeek from, DayOfWeek to) {
    // Adding a week keeps the remainder from going negative: Friday to Monday is -4 + 7 = 3.
    return (static_cast<int>(to) - static_cast<int>(from) + kDaysPerWeek) % kDaysPerWeek;
}

DateTime AtTimeOfDay(DateTime date, TimeSpan timeOfDay) {
    // Drops fractions of a second and whole days, so 25:30 becomes 01:30.
    const std::int64_t seconds = timeOfDay.ticks / TimeSpan::kTicksPerSecond % TimeSpan::kSecondsPerDay;
    return date.Date() + TimeSpan{seconds * TimeSpan::kTicksPerSecond};
}

}  // namespace

DateTime GetNextDay(DateTime from, DayOfWeek day, TimeSpan timeOfDay) {
    int days = DaysBetween(from.Weekday(), day);
    // On the right weekday with the time already reached, even exactly, the answer is a week on.
    // `GetPrevDay` takes that exact moment itself.
    if (days == 0 && from.TimeOfDay() >= timeOfDay) days = kDaysPerWeek;
    return AtTimeOfDay(from.AddDays(days), timeOfDay);
}

DateTime GetPrevDay(DateTime from, DayOfWeek day, TimeSpan timeOfDay) {
    int days = DaysBetween(day, from.Weekday());
    if (days == 0 && from.TimeOfDay() < timeOfDay) days = kDaysPerWeek;
    return AtTimeOfDay(from.AddDays(-days), timeOfDay);
}

DateTime GetDateTimeOfDayWeek(DateTime now, DayOfWeek dayOfWeek) {
    return now.AddDays(-DaysBetween(dayOfWeek, now.Weekday())).Date();
}

int GetDaysFromStart(DateTime startDateTime) {
    return static_cast<int>(
        static_cast<float>(std::max((DateTime::UtcNow() - startDateTime).TotalDays(), 0.0)));
}

DateTime GetStartDateTime(DateTime endDateTime, double durationDays) {
    try {
        return endDateTime.AddDays(-durationDays);
    } catch (const std::out_of_range&) {
        return DateTime::MinValue().ToUniversalTime();
    }
}

std::string GetWeekTimeID(DateTime dateTime) {
    // A week belongs to the year of its Thursday.
    const DateTime thursday = GetDateTimeOfDayWeek(dateTime, DayOfWeek::Monday).AddDays(3);
    // For Monday 30 December 2024 the Thursday is 2 January 2025, one day into its year, so the
    // week is 1 / 7 + 1 = 1.
    const int daysIntoYear = static_cast<int>((thursday - DateTime(thursday.Year(), 1, 1)).TotalDays());
    return fmt::format("{}_{}", daysIntoYear / kDaysPerWeek + 1, dateTime.Year());
}

}  // namespace fenwold::Utils
