#pragma once
// Stateless helpers: unix time and the local calendar, lists written as values joined by "|",
// weighted and distinct random choices, number and colour formatting, rectangle sizing.
//
// The local calendar is UTC plus the zone's standard offset: daylight saving is never applied, so
// day boundaries stay put all year.

#include "engine/math/Math.h"
#include "engine/time/WallClock.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CommonUtils {
public:
    // --- time -------------------------------------------------------------------------------
    static int64_t UnixNow(bool milliseconds = false);
    // Local time to unix time: unit 1 seconds, unit 0 milliseconds, any other unit 0.
    static int64_t DateTimeToUnix(const eng::CivilDate& time, int unit);
    static eng::CivilDate UnixToDateTime(int64_t value, bool milliseconds = false);
    static bool IsSameDay(const eng::CivilDate& a, const eng::CivilDate& b);
    static bool IsToday(int64_t unixSeconds);

    // --- lists and numbers ------------------------------------------------------------------
    // A text without "|" is not a list: false with values empty. Otherwise one slot per part (empty
    // parts kept), filled in order until a part does not parse (false, later slots stay 0).
    static bool TryParseIntList(std::string_view text, std::vector<int>& values);
    static bool TryParseFloatList(std::string_view text, std::vector<float>& values);
    static std::string JoinIntList(const std::vector<int>& values);
    static std::string JoinFloatList(const std::vector<float>& values);
    // At least one digit, thousands grouped by ",".
    static std::string FormatThousands(int64_t value);
    static float KmToMiles(float km) { return km * kMilesPerKm; }
    static float SpeedKmhToMph(float kmh) { return kmh * kMilesPerKm; }
    static float RoundHalfEven(int decimals, float value);

    // r in [0, total): cumulative mode answers the first index where r < running sum, subtractive
    // mode the first index where r minus the weights so far is <= 0; none found: 0. No weights, no
    // positive weight or no positive total: 0 with a warning.
    static int WeightedRandomIndex(const std::vector<int>& weights, int total, bool subtractive);
    // count values drawn without repeats (in draw order) after removing the first `excluded`;
    // empty when fewer remain.
    static std::vector<int> PickDistinct(const std::vector<int>& values, int count, int excluded);
    // min + (max - min) * [0, 1) from this class's own generator.
    static double RandomDouble(double min, double max);

    // --- colours and layout -----------------------------------------------------------------
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" ("#" added with a warning when missing); white for
    // empty or unreadable text.
    static eng::Color ParseHexColor(std::string_view text);
    // A near-square size (1 <= height/width < 1.01) becomes (value, value); else mode "H" keeps
    // the aspect at height value, "W" at width value; any other mode keeps the size.
    static eng::Vec2 FitRectAspect(eng::Vec2 size, std::string_view mode, float value);

    // --- files --------------------------------------------------------------------------------
    // Writes "moto.txt" into the data folder unless it is there; false when the write failed.
    static bool EnsureMarkerFile();

    static constexpr float kMilesPerKm = 0.621371f;
};
