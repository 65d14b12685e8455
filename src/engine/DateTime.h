#pragma once
// A local wall-clock date and time to the second, without time zones: the player's own
// calendar, which is what day counts and daily reminders go by. Stored as seconds since
// 1970-01-01T00:00:00 of that same wall clock.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
  public:
    static constexpr std::int64_t kSecondsPerMinute = 60;
    static constexpr std::int64_t kSecondsPerHour = 3600;
    static constexpr std::int64_t kSecondsPerDay = 86400;

    /// 1970-01-01T00:00:00.
    constexpr DateTime() = default;
    [[nodiscard]] static constexpr DateTime FromSeconds(std::int64_t secondsSince1970) {
        return DateTime(secondsSince1970);
    }
    /// Nothing when a field is out of range (month 1..12, hour 0..23, minute and second
    /// 0..59, year 0..9999) or the day does not exist in that month.
    [[nodiscard]] static std::optional<DateTime> FromFields(int year, int month, int day,
                                                            int hour = 0, int minute = 0,
                                                            int second = 0);
    /// Strictly "YYYY-MM-DDTHH:MM:SS": exactly 19 characters, no zone, no fraction.
    [[nodiscard]] static std::optional<DateTime> ParseIso(std::string_view text);
    /// The last moment the calendar holds: 9999-12-31T23:59:59 (ToIso and ParseIso agree up
    /// to it).
    [[nodiscard]] static DateTime Latest();
    /// The system's local time now.
    [[nodiscard]] static DateTime LocalNow();

    /// "YYYY-MM-DDTHH:MM:SS"; ParseIso(ToIso()) gives the same value for years 0..9999.
    [[nodiscard]] std::string ToIso() const;
    [[nodiscard]] constexpr std::int64_t SecondsSince1970() const { return seconds_; }

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;  // 1..12
    [[nodiscard]] int Day() const;    // day of the month, 1..31
    [[nodiscard]] int Hour() const;   // 0..23
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    /// 0 = Sunday, 1 = Monday ... 6 = Saturday.
    [[nodiscard]] int DayOfWeek() const;

    [[nodiscard]] constexpr DateTime AddSeconds(std::int64_t seconds) const {
        return DateTime(seconds_ + seconds);
    }
    [[nodiscard]] constexpr DateTime AddDays(std::int64_t days) const {
        return DateTime(seconds_ + days * kSecondsPerDay);
    }
    /// Midnight at the start of this date.
    [[nodiscard]] DateTime DateOnly() const;
    /// Calendar days from the date of `from` to the date of `to` (the time of day does not
    /// count): 1 from 23:59 to 00:01 the next day; negative when `to` is earlier.
    [[nodiscard]] static std::int64_t DaysBetween(DateTime from, DateTime to);

    constexpr auto operator<=>(const DateTime&) const = default;

  private:
    explicit constexpr DateTime(std::int64_t seconds) : seconds_(seconds) {}
    [[nodiscard]] std::int64_t DayNumber() const;    // days since 1970-01-01
    [[nodiscard]] std::int64_t SecondOfDay() const;  // 0..86399

    std::int64_t seconds_ = 0;
};

/// The game's calendar: a start date-time (given on the command line, or the system's local
/// time at start-up) advanced by the real seconds since start-up. Date rules read it instead
/// of the system clock so that tests can pin the date.
class GameCalendar {
  public:
    explicit GameCalendar(DateTime start) : start_(start) {}
    /// Starts at the system's local time now.
    [[nodiscard]] static GameCalendar FromSystemClock() {
        return GameCalendar(DateTime::LocalNow());
    }

    /// `realtime`: real seconds since start-up (whole seconds count; negative counts as 0).
    [[nodiscard]] DateTime Now(double realtime) const;
    [[nodiscard]] DateTime Start() const { return start_; }

  private:
    DateTime start_;
};

}  // namespace engine
