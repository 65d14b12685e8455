/*
 * Converts between calendar fields, ISO text and one signed count of seconds. Text passes from
 * ParseIso to FromFields and the system clock from LocalNow to FromFields, so both share the same
 * range checks. The getters go the other way: DayNumber splits off the day, SecondOfDay keeps the
 * rest, and the date fields are read from the first and the time fields from the second.
 * GameCalendar adds whole elapsed seconds to a fixed start.
 */
#include "engine/DateTime.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

namespace engine {

namespace {

constexpr int kMaxYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kDaysPerWeek = 7;
constexpr std::size_t kIsoLength = 19;  // "YYYY-MM-DDTHH:MM:SS"
constexpr int kTmYearBase = 1900;

// Floor division, so that times before 1970 still land on the right day.
constexpr std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    // Integer division truncates toward zero, so a negative inexact result is one too high: -1 /
    // 86400 gives 0, corrected to day -1, which is 1969-12-31.
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

std::chrono::year_month_day CivilDate(std::int64_t dayNumber) {
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{dayNumber}}};
}

// Reads `count` decimal digits at `pos`; nothing if any of them is not a digit.
std::optional<int> ReadDigits(std::string_view text, std::size_t pos, std::size_t count) {
    // The caller must make sure that pos + count lies within the text, as no bound is tested here.
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute,
                                             int second) {
    if (year < 0 || year > kMaxYear || month < 1 || month > kMonthsPerYear) return std::nullopt;
    if (hour < 0 || hour >= kHoursPerDay || minute < 0 || minute >= kMinutesPerHour || second < 0 ||
        second >= kSecondsPerMinute) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not.
    if (day < 1 || !date.ok()) return std::nullopt;
    const std::int64_t dayNumber = std::chrono::sys_days{date}.time_since_epoch().count();
    // For example, 1970-01-02T01:01:01 gives 86400 + 3600 + 60 + 1 = 90061.
    return DateTime(dayNumber * kSecondsPerDay + hour * kSecondsPerHour +
                    minute * DateTime::kSecondsPerMinute + second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // The exact length keeps the fixed positions used below inside the text.
    if (text.size() != kIsoLength) return std::nullopt;
    constexpr std::array<std::pair<std::size_t, char>, 5> separators{
        {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}}};
    for (const auto& [pos, expected] : separators) {
        if (text[pos] != expected) return std::nullopt;
    }
    // Only digits are accepted, so a sign or a space in a field makes the whole text invalid.
    const auto year = ReadDigits(text, 0, 4);
    const auto month = ReadDigits(text, 5, 2);
    const auto day = ReadDigits(text, 8, 2);
    const auto hour = ReadDigits(text, 11, 2);
    const auto minute = ReadDigits(text, 14, 2);
    const auto second = ReadDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    return FromFields(*year, *month, *day, *hour, *minute, *second);
}

DateTime DateTime::Latest() {
    // The fields are valid constants, so the optional always holds a value here.
    return *FromFields(kMaxYear, kMonthsPerYear, 31, kHoursPerDay - 1, kMinutesPerHour - 1,
                       kSecondsPerMinute - 1);
}

DateTime DateTime::LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Without a local conversion the raw system count is used, which is UTC rather than local
    // time.
    if (localtime_r(&now, &local) == nullptr) return DateTime(static_cast<std::int64_t>(now));
    // std::tm counts years from 1900 and months from 0. It may also report second 60 for a leap
    // second, which FromFields would refuse, so that is held at 59.
    const auto fields = FromFields(
        local.tm_year + kTmYearBase, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        local.tm_sec >= kSecondsPerMinute ? kSecondsPerMinute - 1 : local.tm_sec);
    return fields.value_or(DateTime(static_cast<std::int64_t>(now)));
}

std::string DateTime::ToIso() const {
    // The 19 characters of a four-digit year and the closing zero fit; snprintf cuts off anything
    // longer than the buffer.
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(),
                  Day(), Hour(), Minute(), Second());
    return buffer.data();
}

std::int64_t DateTime::DayNumber() const {
    return FloorDiv(seconds_, kSecondsPerDay);
}

std::int64_t DateTime::SecondOfDay() const {
    // Never negative, because DayNumber rounds down: -1 second is day -1, and -1 + 86400 = 86399,
    // or 23:59:59.
    return seconds_ - DayNumber() * kSecondsPerDay;
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(DayNumber()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(DayNumber()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(DayNumber()).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(SecondOfDay() / kSecondsPerHour);
}

int DateTime::Minute() const {
    // The remainder drops the full hours first: 3661 % 3600 = 61, and 61 / 60 = minute 1.
    return static_cast<int>(SecondOfDay() % kSecondsPerHour / DateTime::kSecondsPerMinute);
}

int DateTime::Second() const {
    return static_cast<int>(SecondOfDay() % DateTime::kSecondsPerMinute);
}

int DateTime::DayOfWeek() const {
    constexpr std::int64_t kThursday = 4;  // 1970-01-01 was a Thursday
    // The remainder is negative for days before 1969-12-28: day -5 gives -1, and adding 7 makes it
    // 6, a Saturday.
    const std::int64_t weekday = (DayNumber() + kThursday) % kDaysPerWeek;
    return static_cast<int>(weekday < 0 ? weekday + kDaysPerWeek : weekday);
}

DateTime DateTime::DateOnly() const {
    return DateTime(DayNumber() * kSecondsPerDay);
}

std::int64_t DateTime::DaysBetween(DateTime from, DateTime to) {
    // Subtracting day numbers, not seconds, makes every midnight crossed count as one day.
    return to.DayNumber() - from.DayNumber();
}

DateTime GameCalendar::Now(double realtime) const {
    // NaN and negative clocks count as start-up.
    if (!(realtime > 0.0)) return start_;
    return start_.AddSeconds(static_cast<std::int64_t>(std::floor(realtime)));
}

}  // namespace engine
