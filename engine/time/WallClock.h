#pragma once
// Calendar time: unix time and the local zone. Injectable, so tests and the harness can set the
// date and the zone; Time (frame time) is kept apart.

#include <cstdint>
#include <functional>
#include <optional>

namespace eng {

// A proleptic Gregorian date and time of day, with no zone attached.
struct CivilDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const CivilDate&) const = default;
};

class WallClock {
public:
    static int64_t UnixNowMs();
    static int64_t UnixNowSeconds();
    // The zone's offset from UTC without daylight saving (the smaller of January's and July's).
    static int StandardOffsetSeconds();
    // The offset in force at that moment, daylight saving included.
    static int LocalOffsetSeconds(int64_t unixSeconds);

    // An empty function goes back to the system clock.
    static void SetSource(std::function<int64_t()> unixMs);
    // A fixed zone with no daylight saving; nullopt goes back to the system zone.
    static void SetZone(std::optional<int> standardOffsetSeconds);
    static void ResetToSystem();

    // Fields out of range carry over (month 13 is January of the next year, second 60 the next minute).
    static CivilDate CivilFromUnix(int64_t unixSeconds);
    static int64_t UnixFromCivil(const CivilDate& date);
};

}  // namespace eng
