#pragma once

#include <string>

#include "engine/core/date_time.h"

// A result is of the same kind (local, universal) as the argument.
namespace fenwold::Utils {

/// The first moment after `from` that falls on `day` at `timeOfDay`, to the whole second.
DateTime GetNextDay(DateTime from, DayOfWeek day, TimeSpan timeOfDay);
/// The last such moment at or before `from`.
DateTime GetPrevDay(DateTime from, DayOfWeek day, TimeSpan timeOfDay);
/// Midnight of the latest `dayOfWeek` on or before `now`.
DateTime GetDateTimeOfDayWeek(DateTime now, DayOfWeek dayOfWeek);

/// Whole days up to the present universal time; 0 for a start that is yet to come.
int GetDaysFromStart(DateTime startDateTime);
/// The minimum date-time, as universal time, if the start would lie outside the calendar.
DateTime GetStartDateTime(DateTime endDateTime, double durationDays);
/// The ISO 8601 week and the calendar year: 30 December 2024 is "1_2024".
std::string GetWeekTimeID(DateTime dateTime);

}  // namespace fenwold::Utils
