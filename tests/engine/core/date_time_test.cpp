/*
 * Checks how dates are read, written and added to, up to both ends of their range.
 */
#include "engine/core/date_time.h"

#include "support/time_zone.h"

#include <gtest/gtest.h>

namespace fenwold {
namespace {

TEST(DateTimeTest, TextIsReadAsTheSameInstantInLocalTime) {
    // A fixed zone makes the results the same on each machine. POSIX reverses the sign, so CET-1
    // is an hour ahead of UTC. The third case falls on the start of summer time, when 02:00
    // becomes 03:00.
    const TimeZone centralEurope("CET-1CEST,M3.5.0,M10.5.0/3");
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-05T12:00:00+07:00", "2026-03-05T06:00:00+01:00"},
        {"2026-07-01T23:30:00.1200000-03:30", "2026-07-02T05:00:00.12+02:00"},
        {"2026-03-29T01:00:00Z", "2026-03-29T03:00:00+02:00"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"9999-12-31T23:59:59-12:00", "9999-12-31T23:59:59.9999999+01:00"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToIsoString(), written);

    for (const char* text : {"", "2026-02-30", "0000-01-01", "2026-03-05T24:00:00", "2026-03-05T12:00:00 "}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ArithmeticKnowsTheCalendarAndItsEnds) {
    // 2024 is a leap year, so 36 hours from 23:00 on 28 February pass through the 29th.
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddDays(1.5), DateTime(2024, 3, 1, 11));
    EXPECT_EQ(DateTime(2025, 1, 15).Weekday(), DayOfWeek::Wednesday);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1).AddDays(1e300), std::out_of_range);
}

}  // namespace
}  // namespace fenwold
