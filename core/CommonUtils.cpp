/*
 * Answers time, list, random, colour and sizing requests on top of the engine's clock, text and
 * generator classes. The time functions meet in unix seconds: milliseconds are floored first, and
 * day tests compare calendar fields after conversion. Int and float lists share one parser and one
 * joiner, told apart by the lambda passed in. Weighted and distinct draws advance the shared
 * generator, while RandomDouble keeps its own for the whole run.
 */
#include "core/CommonUtils.h"

#include "core/Debugger.h"
#include "core/TextFileUtil.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/system/SystemInfo.h"
#include "engine/text/TextFormat.h"

#include <cmath>

namespace {

constexpr int64_t kMsPerSecond = 1000;

// Integer division truncates toward zero, so one is subtracted when there is a remainder and the
// signs differ: -1500 ms gives -2 s, not -1. Times before 1970 thus land in the second that
// contains them. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

template <class T, class Parse>
bool ParseList(std::string_view text, std::vector<T>& values, Parse parse) {
    values.clear();
    if (text.empty() || text.find('|') == std::string_view::npos) return false;
    // One more part than there are bars, so "1||3" has three and "5|" has two; index below cannot
    // pass the end.
    size_t parts = 1;
    for (char c : text) parts += c == '|';
    values.assign(parts, T{});
    size_t index = 0;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        std::string_view part = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        if (!parse(part, values[index])) {
            // The parser writes straight into the slot, so a failed part is set back to zero:
            // "4|x|6" leaves {4, 0, 0}.
            values[index] = T{};
            return false;
        }
        if (bar == std::string_view::npos) return true;
        start = bar + 1;
        ++index;
    }
}

// An empty list gives empty text. A single value gets no bar, so {7} becomes "7", which ParseList
// does not accept as a list.
template <class T, class Format>
std::string JoinList(const std::vector<T>& values, Format format) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += '|';
        text += format(values[i]);
    }
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads "#..." into 0..255 channels; false when it is not one of the four hexadecimal forms.
bool ReadHtmlColor(std::string_view text, int rgba[4]) {
    // Every check comes before the first write, so rgba is untouched when the answer is false.
    if (text.size() < 2 || text[0] != '#') return false;
    std::string_view digits = text.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    for (char c : digits)
        if (HexDigit(c) < 0) return false;
    // Opaque unless the 4 or 8 digit form overwrites it below.
    rgba[3] = 255;
    if (n == 3 || n == 4) {
        // Multiplying by 17 doubles the digit: 8 becomes 136, the same as "88", and F becomes 255.
        for (size_t i = 0; i < n; ++i) rgba[i] = HexDigit(digits[i]) * 17;
    } else {
        for (size_t i = 0; i < n / 2; ++i) rgba[i] = HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]);
    }
    return true;
}

// Built on the first call, which takes two draws from the shared generator; later calls leave that
// one alone.
eng::Random& OwnRandom() {
    // Seeded from the shared source once, so a run started with a seed repeats.
    static eng::Random random((uint64_t(eng::Random::Global().NextU32()) << 32) | eng::Random::Global().NextU32());
    return random;
}

}  // namespace

int64_t CommonUtils::UnixNow(bool milliseconds) {
    int64_t ms = eng::WallClock::UnixNowMs();
    return milliseconds ? ms : FloorDiv(ms, kMsPerSecond);
}

int64_t CommonUtils::DateTimeToUnix(const eng::CivilDate& time, int unit) {
    // UnixFromCivil reads the local fields as if they were UTC, so the offset is taken off: in a
    // zone 8 hours ahead, 08:00 on 1 January 1970 gives 0.
    int64_t seconds = eng::WallClock::UnixFromCivil(time) - eng::WallClock::StandardOffsetSeconds();
    if (unit == 1) return seconds;
    if (unit == 0) return seconds * kMsPerSecond;
    return 0;
}

eng::CivilDate CommonUtils::UnixToDateTime(int64_t value, bool milliseconds) {
    int64_t seconds = milliseconds ? FloorDiv(value, kMsPerSecond) : value;
    // Adding the offset first makes the UTC conversion yield local fields, the reverse of
    // DateTimeToUnix.
    return eng::WallClock::CivilFromUnix(seconds + eng::WallClock::StandardOffsetSeconds());
}

bool CommonUtils::IsSameDay(const eng::CivilDate& a, const eng::CivilDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Both sides take the same conversion, so the day changes at local standard midnight.
bool CommonUtils::IsToday(int64_t unixSeconds) { return IsSameDay(UnixToDateTime(unixSeconds), UnixToDateTime(UnixNow())); }

bool CommonUtils::TryParseIntList(std::string_view text, std::vector<int>& values) {
    return ParseList(text, values, [](std::string_view part, int& out) { return eng::TextFormat::TryParseInt(part, out); });
}

bool CommonUtils::TryParseFloatList(std::string_view text, std::vector<float>& values) {
    return ParseList(text, values, [](std::string_view part, float& out) { return eng::TextFormat::TryParseFloat(part, out); });
}

std::string CommonUtils::JoinIntList(const std::vector<int>& values) {
    return JoinList(values, [](int v) { return std::to_string(v); });
}

std::string CommonUtils::JoinFloatList(const std::vector<float>& values) {
    return JoinList(values, [](float v) { return eng::TextFormat::ShortestFloat(v); });
}

std::string CommonUtils::FormatThousands(int64_t value) { return eng::TextFormat::FormatGrouped(value); }

float CommonUtils::RoundHalfEven(int decimals, float value) {
    // With 2 decimals, 0.125 scales to 12.5, rounds to the even 12 and returns 0.12.
    double scale = std::pow(10.0, decimals);
    return float(eng::TextFormat::RoundHalfEven(double(value) * scale) / scale);
}

int CommonUtils::WeightedRandomIndex(const std::vector<int>& weights, int total, bool subtractive) {
    bool anyWeight = false;
    for (int w : weights) anyWeight = anyWeight || w > 0;
    if (!anyWeight || total <= 0) {
        eng::Log::Warning("CommonUtils", "WeightedRandomIndex over {} weights with total {}: nothing to draw, answering 0",
                          weights.size(), total);
        return 0;
    }
    // Drawn below total, not below the sum of the weights. With weights {2, 3} and total 10, a
    // draw of 7 passes every weight and ends at the final return.
    int r = eng::Random::Global().RangeExclusive(0, total);
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // The modes differ at the boundaries: with weights {1, 3} and total 4, r = 1 picks index 0
        // here, where reaching zero is enough, but index 1 in cumulative mode.
        if (subtractive) {
            r -= weights[i];
            if (r <= 0) return int(i);
        } else {
            sum += weights[i];
            if (r < sum) return int(i);
        }
    }
    return 0;
}

std::vector<int> CommonUtils::PickDistinct(const std::vector<int>& values, int count, int excluded) {
    std::vector<int> pool = values;
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if (*it == excluded) {
            pool.erase(it);
            // Erasing invalidates the iterator, so the loop must stop here; excluding 5 from {5,
            // 5, 2} leaves {5, 2}.
            break;
        }
    }
    if (count < 0 || pool.size() < size_t(count)) {
        eng::Log::Warning("CommonUtils", "PickDistinct of {} from {} values (excluding {}): not enough, answering none",
                          count, values.size(), excluded);
        return {};
    }
    std::vector<int> picked;
    picked.reserve(size_t(count));
    eng::Random& random = eng::Random::Global();
    for (int i = 0; i < count; ++i) {
        size_t at = size_t(random.RangeExclusive(0, int(pool.size())));
        picked.push_back(pool[at]);
        // Removing the position keeps it from being drawn again, though equal values at different
        // positions can both be picked. The size check above keeps the pool non-empty for each
        // draw.
        pool.erase(pool.begin() + std::ptrdiff_t(at));
    }
    return picked;
}

double CommonUtils::RandomDouble(double min, double max) { return min + (max - min) * OwnRandom().NextDouble(); }

eng::Color CommonUtils::ParseHexColor(std::string_view text) {
    if (text.empty()) return eng::Color::White();
    std::string html(text);
    if (html[0] != '#') {
        Debugger::LogWarning("字符串没加#");
        html.insert(html.begin(), '#');
    }
    int rgba[4];
    if (!ReadHtmlColor(html, rgba)) return eng::Color::White();
    return eng::Color(rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f);
}

eng::Vec2 CommonUtils::FitRectAspect(eng::Vec2 size, std::string_view mode, float value) {
    if (size.x <= 0) {
        eng::Log::Warning("CommonUtils", "FitRectAspect of a rectangle {} wide: size kept", size.x);
        return size;
    }
    float ratio = size.y / size.x;
    // Tested before the mode, so a 100 by 100 size becomes a square under any mode, while 100 by
    // 99 has ratio 0.99 and goes on to the mode.
    if (ratio >= 1.0f && ratio < 1.01f) return {value, value};
    // A 200 by 100 size has ratio 0.5, so height 50 gives width 100.
    if (mode == "H") return {value / ratio, value};
    if (mode == "W") return {value, value * ratio};
    return size;
}

bool CommonUtils::EnsureMarkerFile() {
    const std::filesystem::path folder = eng::SystemInfo::DataFolder();
    // An existing file counts as success and its content is left as it is.
    if (TextFileUtil::Exists(folder, "moto.txt")) return true;
    return TextFileUtil::WriteText(folder, "moto.txt", "moto game");
}
