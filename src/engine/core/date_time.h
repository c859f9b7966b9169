#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fenwold {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class DateTimeKind { Unspecified, Utc, Local };

/// A length of time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kSecondsPerDay = 86'400;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * kSecondsPerDay;

    std::int64_t ticks = 0;

    /// Throws std::out_of_range beyond the span of the calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days) { return FromSeconds(days * kSecondsPerDay); }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// What a calendar and a clock on the wall show, from year 1 to 9999. Comparison and subtraction look at that
/// reading alone, not at the kind. Leaving the range throws std::out_of_range.
class DateTime {
public:
    /// The minimum date-time, which stands for "never".
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return {}; }
    static DateTime FromUnixSeconds(double seconds);
    /// The device's clock.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    /// Reads "2026-03-05", optionally followed by "T12:00:00", a fraction, and "Z" or an offset. A text with
    /// a zone becomes the same instant in local time; one without is of unspecified kind.
    static std::optional<DateTime> Parse(std::string_view text);
    /// ISO 8601: a fraction only if there is one; the offset for a local time, "Z" for a universal one.
    std::string ToIsoString() const;
    /// "2026-03-05".
    std::string ToDateString() const;

    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Millisecond() const;
    DayOfWeek Weekday() const;
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::kTicksPerDay}; }

    /// An unspecified time is taken as universal. Stops at the ends of the range.
    DateTime ToLocalTime() const;
    /// An unspecified time is taken as local. Stops at the ends of the range.
    DateTime ToUniversalTime() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(DateTime earlier) const { return {_ticks - earlier._ticks}; }
    bool operator==(DateTime other) const { return _ticks == other._ticks; }
    auto operator<=>(DateTime other) const { return _ticks <=> other._ticks; }

private:
    static DateTime Clamped(std::int64_t ticks, DateTimeKind kind);

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace fenwold
