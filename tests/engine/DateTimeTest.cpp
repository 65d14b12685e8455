/*
 * Checks calendar times held to the whole second: strict parsing from text, day and second
 * arithmetic, ordering, the system's local time, and a game calendar that moves a start time on by
 * elapsed real seconds. Most tests build their values through the parser and compare results as
 * text, so a parsing failure shows up in the others too. Many cases lie just before 1970, where
 * second counts are negative and division that rounds toward zero would pick the wrong day.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace engine {
namespace {

// Text that does not parse fails the test but still yields a default value, so the caller goes on.
// EXPECT is used because ASSERT returns without a value and cannot stand in a function that
// returns one.
DateTime At(const char* iso) {
    const auto parsed = DateTime::ParseIso(iso);
    EXPECT_TRUE(parsed.has_value()) << iso;
    return parsed.value_or(DateTime{});
}

struct ValidCase {
    const char* text;
    int year, month, day, hour, minute, second;
};

TEST(DateTimeParse, AcceptsRealCalendarTimesAndRoundTrips) {
    const ValidCase cases[] = {
        {"1970-01-01T00:00:00", 1970, 1, 1, 0, 0, 0},
        {"2026-12-23T10:00:00", 2026, 12, 23, 10, 0, 0},
        {"2024-02-29T23:59:59", 2024, 2, 29, 23, 59, 59},   // leap year
        {"2000-02-29T12:30:45", 2000, 2, 29, 12, 30, 45},   // divisible by 400: leap
        {"1969-12-31T23:59:59", 1969, 12, 31, 23, 59, 59},  // before the epoch
        {"2026-04-30T00:00:01", 2026, 4, 30, 0, 0, 1},
        {"0001-01-01T00:00:00", 1, 1, 1, 0, 0, 0},
        {"9999-12-31T23:59:59", 9999, 12, 31, 23, 59, 59},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::ParseIso(c.text);
        // Stops here on failure, because the lines below dereference the result.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Year(), c.year);
        EXPECT_EQ(parsed->Month(), c.month);
        EXPECT_EQ(parsed->Day(), c.day);
        EXPECT_EQ(parsed->Hour(), c.hour);
        EXPECT_EQ(parsed->Minute(), c.minute);
        EXPECT_EQ(parsed->Second(), c.second);
        EXPECT_EQ(parsed->ToIso(), c.text);
    }
    EXPECT_EQ(At("1970-01-01T00:00:00").SecondsSince1970(), 0);
    EXPECT_EQ(At("1970-01-02T01:00:01").SecondsSince1970(), 86400 + 3600 + 1);
    // The count is signed: the last second of 1969 is -1, not an error.
    EXPECT_EQ(At("1969-12-31T23:59:59").SecondsSince1970(), -1);
}

TEST(DateTimeParse, RejectsImpossibleOrMalformedText) {
    // The layout is exact. The entries with a leading plus or space have the full 19 characters,
    // so a length check does not catch them, and number parsing that skips spaces or takes signs
    // would accept them.
    const char* cases[] = {
        "2023-02-29T00:00:00",  // not a leap year
        "1900-02-29T00:00:00",  // century, not divisible by 400
        "2026-04-31T00:00:00",  // April has 30 days
        "2026-13-01T00:00:00",
        "2026-00-10T00:00:00",
        "2026-01-00T00:00:00",
        "2026-01-32T00:00:00",
        "2026-01-01T24:00:00",
        "2026-01-01T23:60:00",
        "2026-01-01T23:59:60",  // no leap seconds
        "2026-1-01T00:00:00",
        "2026-01-01 00:00:00",
        "2026/01/01T00:00:00",
        "2026-01-01T00:00:00Z",  // no zones
        "2026-01-01T00:00:00.5",
        "2026-01-01T00:00",
        "2026-01-01",
        "",
        "+026-01-01T00:00:00",
        "2026-01-01T0a:00:00",
        " 2026-01-01T00:00:0",
        "2026-01-01t00:00:00",
    };
    for (const char* text : cases) {
        // The quotes make the empty text and the leading space visible in a failure message.
        EXPECT_FALSE(DateTime::ParseIso(text).has_value()) << '"' << text << '"';
    }
}

TEST(DateTime, DayOfWeekCountsFromSunday) {
    // Days before 1970 need a remainder that is not negative. 1900-01-01 is day -25567; adding 4
    // for Thursday gives -25563, whose C++ remainder by 7 is -6, and only 7 more makes it 1,
    // Monday.
    const std::pair<const char*, int> cases[] = {
        {"1970-01-01T00:00:00", 4},  // Thursday
        {"1969-12-31T23:59:59", 3},  // Wednesday, before the epoch
        {"1900-01-01T00:00:00", 1},  // Monday, long before
        {"2000-01-01T08:00:00", 6},  // Saturday
        {"2024-02-29T12:00:00", 4},  // Thursday
        {"2026-01-04T23:59:59", 0},  // Sunday
        {"2026-03-09T00:00:00", 1},  // Monday
        {"2026-12-23T10:00:00", 3},  // Wednesday
    };
    for (const auto& [text, weekday] : cases) EXPECT_EQ(At(text).DayOfWeek(), weekday) << text;
}

TEST(DateTime, ArithmeticCrossesMonthYearAndLeapDays) {
    const DateTime leapEve = At("2024-02-28T12:00:00");
    EXPECT_EQ(leapEve.AddDays(1).ToIso(), "2024-02-29T12:00:00");
    EXPECT_EQ(leapEve.AddDays(2).ToIso(), "2024-03-01T12:00:00");
    // 28 days back from 28 February is 31 January, and 31 more is 31 December.
    EXPECT_EQ(leapEve.AddDays(-59).ToIso(), "2023-12-31T12:00:00");
    EXPECT_EQ(At("2026-12-31T23:59:59").AddSeconds(1).ToIso(), "2027-01-01T00:00:00");
    EXPECT_EQ(At("1970-01-01T00:00:00").AddSeconds(-1).ToIso(), "1969-12-31T23:59:59");
    EXPECT_EQ(At("2026-12-23T10:11:12").DateOnly().ToIso(), "2026-12-23T00:00:00");
    // This moment is -49728 s. Dividing by 86400 toward zero would give day 0, which is
    // 1970-01-01; the day has to be rounded down to -1.
    EXPECT_EQ(At("1969-12-31T10:11:12").DateOnly().ToIso(), "1969-12-31T00:00:00");
}

TEST(DateTime, DaysBetweenCountsCalendarDaysNotHours) {
    struct Case {
        const char* from;
        const char* to;
        std::int64_t days;
    };
    // Each end is reduced to its date before subtracting, so the sign follows the order of the
    // arguments. In the last row the ends are -3600 s and +3600 s: rounded down they are days -1
    // and 0, one apart, while rounding toward zero would make both day 0.
    const Case cases[] = {
        {"2026-12-23T23:59:00", "2026-12-24T00:01:00", 1},  // two minutes, but the next day
        {"2026-12-23T00:00:00", "2026-12-23T23:59:59", 0},
        {"2026-12-24T00:01:00", "2026-12-23T23:59:00", -1},
        {"2025-12-31T12:00:00", "2026-01-01T11:00:00", 1},
        {"2024-01-01T00:00:00", "2025-01-01T00:00:00", 366},
        {"1969-12-31T23:00:00", "1970-01-01T01:00:00", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::DaysBetween(At(c.from), At(c.to)), c.days) << c.from << " -> " << c.to;
    }
}

TEST(DateTime, OrdersByTime) {
    EXPECT_LT(At("2026-12-23T10:00:00"), At("2026-12-23T10:00:01"));
    EXPECT_GT(At("2027-01-01T00:00:00"), At("2026-12-31T23:59:59"));
    // Minute and second are left out and count as 0.
    EXPECT_EQ(At("2026-12-23T10:00:00"), DateTime::FromFields(2026, 12, 23, 10).value());
}

TEST(DateTime, LocalNowIsTheSystemsLocalWallClock) {
    // Read before LocalNow, so the difference cannot be negative unless the system clock is set
    // back. The two seconds allowed below cover a tick between the readings.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ASSERT_NE(localtime_r(&now, &local), nullptr);
    // std::tm counts years from 1900 and months from 0. Its seconds may reach 60 in a leap second,
    // which DateTime does not represent, hence the limit of 59.
    const auto expected =
        DateTime::FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, std::min(local.tm_sec, 59));
    ASSERT_TRUE(expected.has_value());
    const std::int64_t drift =
        DateTime::LocalNow().SecondsSince1970() - expected->SecondsSince1970();
    EXPECT_GE(drift, 0);
    EXPECT_LE(drift, 2);
}

TEST(GameCalendar, AdvancesTheStartByWholeRealSeconds) {
    const GameCalendar calendar(At("2026-12-23T23:59:30"));
    EXPECT_EQ(calendar.Now(0.0).ToIso(), "2026-12-23T23:59:30");
    // Part seconds are dropped, not rounded: 29.99 adds 29 and stays on the old day.
    EXPECT_EQ(calendar.Now(29.99).ToIso(), "2026-12-23T23:59:59");
    EXPECT_EQ(calendar.Now(30.0).ToIso(), "2026-12-24T00:00:00");
    EXPECT_EQ(calendar.Now(86400.0 + 30.0).ToIso(), "2026-12-25T00:00:00");
    // A negative elapsed time gives the start itself, not five seconds before it.
    EXPECT_EQ(calendar.Now(-5.0), calendar.Start());
}

}  // namespace
}  // namespace engine
