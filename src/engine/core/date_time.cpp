#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <regex>
#include <stdexcept>

#include "engine/core/device.h"

namespace fenwold {
namespace {

constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr std::int64_t kMinute = kSecond * 60;
constexpr std::int64_t kHour = kMinute * 60;
constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;
constexpr std::int64_t kDaysBefore1970 = 719'162;
constexpr std::int64_t kLastTick = 3'652'059 * kDay - 1;
constexpr std::size_t kFractionDigits = 7;

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / kDay - kDaysBefore1970));
}

// In whole minutes, as the text form has it.
std::int64_t OffsetAtUniversal(std::int64_t ticks) {
    const std::time_t instant = (ticks - kDaysBefore1970 * kDay) / kSecond;
    std::tm local{};
    tzset();
    return localtime_r(&instant, &local) ? local.tm_gmtoff / 60 * kMinute : 0;
}

// The second look settles readings near a change of daylight-saving time.
std::int64_t OffsetAtLocal(std::int64_t ticks) {
    return OffsetAtUniversal(ticks - OffsetAtUniversal(ticks));
}

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("Not a date and time between the years 1 and 9999");
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (!(std::abs(seconds) <= static_cast<double>(kLastTick / kSecond))) ThrowOutOfRange();
    // Apart, so that whole seconds stay exact however many there are.
    const double whole = std::trunc(seconds);
    return {static_cast<std::int64_t>(whole) * kSecond + std::llround((seconds - whole) * kSecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _kind(kind) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) ThrowOutOfRange();
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok() || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59))
        ThrowOutOfRange();
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kDaysBefore1970;
    _ticks = days * kDay + hour * kHour + minute * kMinute + second * kSecond;
}

DateTime DateTime::Clamped(std::int64_t ticks, DateTimeKind kind) {
    DateTime result;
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
    enum Field {
        kYear = 1,
        kMonth,
        kDate,
        kHours,
        kMinutes,
        kSeconds,
        kFraction,
        kZone,
        kZoneHours,
        kZoneMinutes
    };
    static const std::regex kForm(
        R"((\d{4})-(\d\d)-(\d\d)(?:T(\d\d):(\d\d):(\d\d)(?:\.(\d+))?(Z|[+-](\d\d):?(\d\d))?)?)");
    // The matcher recurses once for each character.
    constexpr std::size_t kLongestText = 64;
    std::match_results<std::string_view::const_iterator> fields;
    if (text.size() > kLongestText || !std::regex_match(text.begin(), text.end(), fields, kForm)) return {};

    const auto number = [&](Field field) { return fields[field].matched ? std::stoi(fields[field]) : 0; };
    DateTime result;
    try {
        result = DateTime(number(kYear), number(kMonth), number(kDate), number(kHours), number(kMinutes),
                          number(kSeconds));
    } catch (const std::out_of_range&) {
        return {};
    }
    std::string fraction = fields[kFraction];
    fraction.resize(kFractionDigits, '0');
    result._ticks += std::stoi(fraction);
    if (!fields[kZone].matched) return result;

    const std::int64_t offset = number(kZoneHours) * kHour + number(kZoneMinutes) * kMinute;
    const bool behind = *fields[kZone].first == '-';
    return Clamped(result._ticks + (behind ? offset : -offset), DateTimeKind::Utc).ToLocalTime();
}

std::string DateTime::ToDateString() const {
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

std::string DateTime::ToIsoString() const {
    const std::int64_t time = TimeOfDay().ticks;
    std::string text = fmt::format("{}T{:02}:{:02}:{:02}", ToDateString(), time / kHour, time / kMinute % 60,
                                   time / kSecond % 60);
    if (time % kSecond != 0) {
        text += fmt::format(".{:07}", time % kSecond);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Utc) text += 'Z';
    if (_kind == DateTimeKind::Local) {
        const std::int64_t minutes = OffsetAtLocal(_ticks) / kMinute;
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
    return static_cast<int>(_ticks % kSecond * 1000 / kSecond);
}

// The calendar's first day was a Monday.
DayOfWeek DateTime::Weekday() const {
    return static_cast<DayOfWeek>((_ticks / kDay + 1) % 7);
}

DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this
                                        : Clamped(_ticks + OffsetAtUniversal(_ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : Clamped(_ticks - OffsetAtLocal(_ticks), DateTimeKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
    if (span.ticks < -_ticks || span.ticks > kLastTick - _ticks) ThrowOutOfRange();
    return Clamped(_ticks + span.ticks, _kind);
}

}  // namespace fenwold
