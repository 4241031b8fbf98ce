/*
 * Checks a clock whose time source and zone can be replaced, and its conversions between Unix
 * seconds and calendar dates. The source, the zone and the TZ variable are shared by the whole
 * process, so the fixture saves TZ and resets the clock after each test. Calendar results are
 * compared with fixed dates and with the C library, in both directions.
 */
#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using eng::CivilDate;
using eng::WallClock;

class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
    }
    // tzset makes the C library take up the restored TZ; otherwise its local time functions could
    // go on using a zone left by the test. The reset then drops any injected source or zone.
    void TearDown() override {
        if (savedTz) {
            ::setenv("TZ", savedTz->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
        WallClock::ResetToSystem();
    }
    // nullopt means TZ was not set at all, which is different from an empty value and is restored
    // by unsetting it.
    std::optional<std::string> savedTz;
};

TEST_F(WallClockTest, InjectedSourceDrivesNow) {
    int64_t now = 1700000000123;
    // The lambda holds a reference, so assigning to now moves the clock. It must not be called
    // once this function has returned, as now is gone by then.
    WallClock::SetSource([&] { return now; });
    EXPECT_EQ(WallClock::UnixNowMs(), 1700000000123);
    EXPECT_EQ(WallClock::UnixNowSeconds(), 1700000000);
    now = -1;  // before 1970 the seconds still round down
    // Truncating division would turn -1 ms into second 0.
    EXPECT_EQ(WallClock::UnixNowSeconds(), -1);

    // An empty function brings back the system clock. The two readings are taken at different
    // moments, hence the tolerance of 5000 ms.
    WallClock::SetSource({});
    auto system = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    EXPECT_NEAR(static_cast<double>(WallClock::UnixNowMs()), static_cast<double>(system), 5000.0);
}

// The sign in a TZ string is reversed: EST5 lies five hours behind UTC, so its offset is -18000,
// while IST-5:30 is 19800 ahead. The standard offset must exclude summer time in either
// hemisphere, so Sydney-style rules give 10 hours even though January is at 11.
TEST_F(WallClockTest, ZoneOffsetsFromTheSystemZone) {
    struct Case {
        const char* tz;
        int standard;
        int january;
        int july;
    } cases[] = {
        {"UTC0", 0, 0, 0},
        {"EST5EDT,M3.2.0,M11.1.0", -5 * 3600, -5 * 3600, -4 * 3600},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 10 * 3600, 11 * 3600, 10 * 3600},  // summer in January
        {"IST-5:30", 19800, 19800, 19800},
    };
    const int64_t jan2024 = WallClock::UnixFromCivil({2024, 1, 10, 12, 0, 0});
    const int64_t jul2024 = WallClock::UnixFromCivil({2024, 7, 10, 12, 0, 0});
    for (const Case& c : cases) {
        ::setenv("TZ", c.tz, 1);
        // The test changes TZ without calling tzset, so WallClock has to notice the new zone by
        // itself on each query.
        EXPECT_EQ(WallClock::StandardOffsetSeconds(), c.standard) << c.tz;
        EXPECT_EQ(WallClock::LocalOffsetSeconds(jan2024), c.january) << c.tz;
        EXPECT_EQ(WallClock::LocalOffsetSeconds(jul2024), c.july) << c.tz;
    }
}

TEST_F(WallClockTest, InjectedZoneHasNoDaylightSaving) {
    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // July under the TZ rules above would be -4 hours; a fixed 8 hours shows that the injected
    // zone replaces those rules completely.
    WallClock::SetZone(8 * 3600);
    EXPECT_EQ(WallClock::StandardOffsetSeconds(), 8 * 3600);
    EXPECT_EQ(WallClock::LocalOffsetSeconds(WallClock::UnixFromCivil({2024, 7, 1, 0, 0, 0})), 8 * 3600);
    WallClock::SetZone(std::nullopt);
    EXPECT_EQ(WallClock::StandardOffsetSeconds(), -5 * 3600);
}

// Second -1 must land on 23:59:59 of the previous day, which takes division that rounds down. 2000
// is a leap year because 400 divides it. Dates before 1582 follow the same Gregorian rules carried
// backwards.
TEST_F(WallClockTest, CivilDatesBothWays) {
    struct Case {
        int64_t unix;
        CivilDate date;
    } cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}},
        {-1, {1969, 12, 31, 23, 59, 59}},
        {951782400, {2000, 2, 29, 0, 0, 0}},
        {1709251199, {2024, 2, 29, 23, 59, 59}},
        {4107542400, {2100, 3, 1, 0, 0, 0}},  // 2100 is no leap year
        {253402300799, {9999, 12, 31, 23, 59, 59}},
        {-62135596800, {1, 1, 1, 0, 0, 0}},
        {-12219292800, {1582, 10, 15, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WallClock::CivilFromUnix(c.unix), c.date) << c.unix;
        EXPECT_EQ(WallClock::UnixFromCivil(c.date), c.unix) << c.unix;
    }
    // Every day over four centuries, against the C library's own UTC calendar.
    for (int64_t t = -2208988800; t < 10413792000; t += 86400 + 3607) {
        // The range spans 146097 days, one full Gregorian cycle. A step is a day plus 1:00:07, so
        // hours, minutes and seconds vary along with the date.
        CivilDate d = WallClock::CivilFromUnix(t);
        auto tt = static_cast<time_t>(t);
        tm utc{};
        ASSERT_NE(gmtime_r(&tt, &utc), nullptr);
        // The C library counts years from 1900 and months from 0. ASSERT stops at the first
        // mismatch instead of repeating it for the rest of the loop.
        ASSERT_EQ(d, (CivilDate{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                                utc.tm_sec}))
            << t;
        ASSERT_EQ(WallClock::UnixFromCivil(d), t);
    }
}

// Months carry into years in both directions: month 0 is the December before, so month -11 of 2024
// is January 2023. Day 0 is the last day of the previous month, and in the final line hour 24 and
// second 60 together move January 31 to 00:01 on February 1.
TEST_F(WallClockTest, OutOfRangeFieldsCarryOver) {
    auto unix = [](CivilDate d) { return WallClock::UnixFromCivil(d); };
    EXPECT_EQ(unix({2023, 13, 1, 0, 0, 0}), unix({2024, 1, 1, 0, 0, 0}));
    EXPECT_EQ(unix({2024, 0, 1, 0, 0, 0}), unix({2023, 12, 1, 0, 0, 0}));
    EXPECT_EQ(unix({2024, -11, 1, 0, 0, 0}), unix({2023, 1, 1, 0, 0, 0}));
    EXPECT_EQ(unix({2024, 3, 0, 0, 0, 0}), unix({2024, 2, 29, 0, 0, 0}));
    EXPECT_EQ(unix({2024, 1, 31, 24, 0, 60}), unix({2024, 2, 1, 0, 1, 0}));
}

}  // namespace
