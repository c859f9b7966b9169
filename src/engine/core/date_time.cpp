/*
 * Holds a date as a count of ticks from the start of year 1, with a kind that tells local from
 * universal time. Calendar fields are worked out from the ticks through std::chrono, and offsets
 * come from the C library's time zone. `Parse` reads its text through `DateReader`, which notes a
 * failure and carries on, so one check at the end is enough. Ticks stay between 0 and `kLastTick`:
 * adding a span throws beyond them, while a change of zone clamps.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/device.h"

namespace fenwold {
namespace {

constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr std::int64_t kMinute = kSecond * 60;
constexpr std::int64_t kHour = kMinute * 60;
constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;
constexpr std::int64_t kDaysBefore1970 = 719'162;
// Years 1 to 9999 have 3,652,059 days, so this is the last tick before year 10000.
constexpr std::int64_t kLastTick = 3'652'059 * kDay - 1;

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    // std::chrono counts days from 1970, hence the shift: tick 0 is day -719,162, which is 1
    // January of year 1.
    return std::chrono::sys_days(std::chrono::days(ticks / kDay - kDaysBefore1970));
}

// In whole minutes, as the text form has it.
std::int64_t OffsetAtUniversal(std::int64_t ticks) {
    const std::time_t instant = (ticks - kDaysBefore1970 * kDay) / kSecond;
    std::tm local{};
    // `localtime_r` need not read the zone settings itself, so this picks up a change made while
    // the game runs.
    tzset();
    // `tm_gmtoff` is in seconds; an offset of 1172 becomes 19 minutes. If the conversion fails,
    // the offset is 0.
    return localtime_r(&instant, &local) ? local.tm_gmtoff / 60 * kMinute : 0;
}

// The second look settles readings near a change of daylight-saving time.
std::int64_t OffsetAtLocal(std::int64_t ticks) {
    // The first look treats the local reading as universal. Say the offset goes from +1 to +2
    // hours at 01:00 universal: for 01:30 local the first look gives +2, which leads back to 23:30
    // the day before, where the second look finds the right +1.
    return OffsetAtUniversal(ticks - OffsetAtUniversal(ticks));
}

bool IsOnCalendar(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // The ranges are tested first because std::chrono does not promise to keep a month or day that
    // is far out of range. `ok` then refuses dates such as 30 February.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && within(hour, 0, 23) &&
           within(minute, 0, 59) && within(second, 0, 59) && (std::chrono::year(year) / month / day).ok();
}

/// Takes the pieces of an ISO 8601 text from the left, and remembers if one was not there.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    bool ReadAll() const { return _sound && _rest.empty(); }

    // A missing mark is no failure here, so optional parts can be tried; `DigitsAfter` is for
    // marks that must be there.
    bool Take(char mark) {
        const bool found = _rest.starts_with(mark);
        if (found) _rest.remove_prefix(1);
        return found;
    }

    int Digits(int count) {
        int value = 0;
        for (; count > 0 && AtDigit(); --count, _rest.remove_prefix(1))
            value = value * 10 + (_rest.front() - '0');
        // Too few digits spoil the whole reading, though the value so far is still returned.
        _sound &= count == 0;
        return value;
    }

    int DigitsAfter(char mark) {
        _sound &= Take(mark);
        return Digits(2);
    }

    /// In ticks; digits finer than that are dropped.
    std::int64_t Fraction() {
        _sound &= AtDigit();
        std::int64_t ticks = 0;
        // For "25" this adds 2 tenths and 5 hundredths of a second. `unit` falls to 0 after the
        // finest digit, so further ones are consumed but add nothing.
        for (std::int64_t unit = kSecond / 10; AtDigit(); unit /= 10) ticks += Digits(1) * unit;
        return ticks;
    }

    /// In ticks ahead of universal time.
    std::optional<std::int64_t> Offset() {
        if (Take('Z')) return 0;
        const bool behind = Take('-');
        // No offset is a valid reading, unlike an offset of 0. Anything left over makes `ReadAll`
        // fail.
        if (!behind && !Take('+')) return {};
        const int hours = Digits(2);
        // The colon may be left out, but the minutes may not: "+0530" and "+05:30" are the same,
        // and "+05" is refused.
        Take(':');
        return (hours * kHour + Digits(2) * kMinute) * (behind ? -1 : 1);
    }

private:
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    std::string_view _rest;
    bool _sound = true;
};

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("Not a date and time between the years 1 and 9999");
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Written as a negation so that NaN is refused too. The limit also keeps the cast below within
    // range.
    if (!(std::abs(seconds) <= static_cast<double>(kLastTick / kSecond))) ThrowOutOfRange();
    // Apart, so that whole seconds stay exact however many there are.
    const double whole = std::trunc(seconds);
    // Both parts have the sign of `seconds`: -1.5 is -1 second and -0.5 of one.
    return {static_cast<std::int64_t>(whole) * kSecond + std::llround((seconds - whole) * kSecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _kind(kind) {
    if (!IsOnCalendar(year, month, day, hour, minute, second)) ThrowOutOfRange();
    const auto date = std::chrono::year(year) / month / day;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kDaysBefore1970;
    _ticks = days * kDay + hour * kHour + minute * kMinute + second * kSecond;
}

DateTime DateTime::Clamped(std::int64_t ticks, DateTimeKind kind) {
    DateTime result;
    // A change of zone can step over either end: half past midnight on the first day, at +01:00,
    // would be 30 minutes before tick 0 and becomes 0.
    result._ticks = std::clamp<std::int64_t>(ticks, 0, kLastTick);
    result._kind = kind;
    return result;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddSeconds(seconds);
}

DateTime DateTime::UtcNow() {
    return Device::UtcNow();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateReader reader(text);
    // Each call consumes text, so these statements must keep the order in which the parts are
    // written.
    const int year = reader.Digits(4);
    const int month = reader.DigitsAfter('-');
    const int day = reader.DigitsAfter('-');
    const bool hasTime = reader.Take('T');
    const int hour = hasTime ? reader.Digits(2) : 0;
    const int minute = hasTime ? reader.DigitsAfter(':') : 0;
    const int second = hasTime ? reader.DigitsAfter(':') : 0;
    const std::int64_t fraction = hasTime && reader.Take('.') ? reader.Fraction() : 0;
    const std::optional<std::int64_t> offset = hasTime ? reader.Offset() : std::nullopt;
    // Checked before the constructor below, which would throw on a bad date where this returns
    // nothing.
    if (!reader.ReadAll() || !IsOnCalendar(year, month, day, hour, minute, second)) return {};

    const DateTime reading = DateTime(year, month, day, hour, minute, second) + TimeSpan{fraction};
    // The offset is how far the reading is ahead, so 12:00+02:00 is 10:00 universal, which is then
    // made local. A reading without an offset is not converted.
    return offset ? Clamped(reading._ticks - *offset, DateTimeKind::Utc).ToLocalTime() : reading;
}

std::string DateTime::ToDateString() const {
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

std::string DateTime::ToIsoString() const {
    const std::int64_t time = TimeOfDay().ticks;
    std::string text = fmt::format("{}T{:02}:{:02}:{:02}", ToDateString(), time / kHour, time / kMinute % 60,
                                   time / kSecond % 60);
    if (time % kSecond != 0) {
        // Seven places suit ten million ticks to the second: 2,500,000 gives .2500000, trimmed to
        // .25. The remainder is not 0, so a digit is left after the point.
        text += fmt::format(".{:07}", time % kSecond);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Utc) text += 'Z';
    if (_kind == DateTimeKind::Local) {
        const std::int64_t minutes = OffsetAtLocal(_ticks) / kMinute;
        // The sign is written apart because -30 minutes has 0 whole hours, which would lose it.
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                            std::abs(minutes) % 60);
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}
int DateTime::Millisecond() const {
    // Multiplied before dividing, or the whole-number division would give 0.
    return static_cast<int>(_ticks % kSecond * 1000 / kSecond);
}

// The calendar's first day was a Monday.
DayOfWeek DateTime::Weekday() const {
    // Day 0 gives 1 for Monday and day 6 gives 0, so the enum has to count from Sunday as 0.
    return static_cast<DayOfWeek>((_ticks / kDay + 1) % 7);
}

DateTime DateTime::ToLocalTime() const {
    // A value that is neither local nor universal is taken as universal here, but as local by
    // `ToUniversalTime`.
    return _kind == DateTimeKind::Local ? *this
                                        : Clamped(_ticks + OffsetAtUniversal(_ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : Clamped(_ticks - OffsetAtLocal(_ticks), DateTimeKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is compared with the room left on each side, so a huge one is refused before the
    // sum could overflow.
    if (span.ticks < -_ticks || span.ticks > kLastTick - _ticks) ThrowOutOfRange();
    return Clamped(_ticks + span.ticks, _kind);
}

}  // namespace fenwold
