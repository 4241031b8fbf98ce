/*
 * Answers what time it is and what the local offset is, and converts between unix seconds and
 * calendar fields. The clock and zone readers look first at one shared override state and turn to
 * the system only where nothing is set there, so an override applies to the whole program until it
 * is replaced or reset. The conversions are pure arithmetic and do not read that state.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace eng {

namespace {

struct ClockState {
    std::function<int64_t()> source;
    std::optional<int> zone;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// Rounds down where plain division rounds towards zero, so times before 1970 land on the right
// day: -1 / 86400 is 0, but this gives -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years run from March here, which puts the leap day last; January and February count to the
    // year before. 1970-01-01 becomes year 1969, day 306, and the sum comes to 719468 - 719468 =
    // 0.
    y -= m <= 2;
    int64_t era = FloorDiv(y, 400);
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    int64_t era = FloorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400 + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

int SystemOffset(int64_t unixSeconds) {
    tzset();
    auto t = static_cast<time_t>(unixSeconds);
    tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

int64_t WallClock::UnixNowMs() {
    if (State().source) return State().source();
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int64_t WallClock::UnixNowSeconds() { return FloorDiv(UnixNowMs(), 1000); }

int WallClock::StandardOffsetSeconds() {
    if (State().zone) return *State().zone;
    int year = CivilFromUnix(UnixNowSeconds()).year;
    // Noon UTC, so no zone's date slips into the neighbouring month.
    int january = SystemOffset(UnixFromCivil({year, 1, 15, 12, 0, 0}));
    int july = SystemOffset(UnixFromCivil({year, 7, 15, 12, 0, 0}));
    return january < july ? january : july;
}

int WallClock::LocalOffsetSeconds(int64_t unixSeconds) {
    if (State().zone) return *State().zone;
    return SystemOffset(unixSeconds);
}

void WallClock::SetSource(std::function<int64_t()> unixMs) { State().source = std::move(unixMs); }

void WallClock::SetZone(std::optional<int> standardOffsetSeconds) { State().zone = standardOffsetSeconds; }

void WallClock::ResetToSystem() { State() = ClockState{}; }

CivilDate WallClock::CivilFromUnix(int64_t unixSeconds) {
    int64_t days = FloorDiv(unixSeconds, 86400);
    int64_t secondOfDay = unixSeconds - days * 86400;
    CivilDate date;
    CivilFromDays(days, date.year, date.month, date.day);
    date.hour = static_cast<int>(secondOfDay / 3600);
    date.minute = static_cast<int>(secondOfDay / 60 % 60);
    date.second = static_cast<int>(secondOfDay % 60);
    return date;
}

int64_t WallClock::UnixFromCivil(const CivilDate& date) {
    // Month 0 gives index -1, which floors to one year back and month 12. Surplus days need no
    // such step, as they are added to the day number of the first of the month.
    int64_t monthIndex = int64_t(date.month) - 1;
    int64_t year = date.year + FloorDiv(monthIndex, 12);
    int64_t month = monthIndex - FloorDiv(monthIndex, 12) * 12 + 1;
    int64_t days = DaysFromCivil(year, month, 1) + date.day - 1;
    return days * 86400 + int64_t(date.hour) * 3600 + int64_t(date.minute) * 60 + date.second;
}

}  // namespace eng
