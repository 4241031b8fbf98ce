/*
 * Splits a date text into words and tells the three forms apart by the number of words and, for
 * the first two, a closing "GMT". Each form's branch reads its own year, because the width and
 * place differ, and passes the rest to Compose for checking and arithmetic. A field that fails in
 * a helper becomes nullopt and travels up unchanged to the caller. No state is kept between calls.
 */
#include "platform/HttpDate.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace Vorlix {

namespace {

// A run of separators counts as one, so no part is ever empty. The parts are views into the text
// and last only as long as it does.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separators.find(text[i]) != std::string_view::npos) ++i;
        size_t start = i;
        while (i < text.size() && separators.find(text[i]) == std::string_view::npos) ++i;
        if (i > start) parts.push_back(text.substr(start, i - start));
    }
    return parts;
}

// The whole text must be used up, so "6x" fails, and the width limits keep the value far inside an
// int.
std::optional<int> Number(std::string_view s, size_t minDigits, size_t maxDigits) {
    if (s.size() < minDigits || s.size() > maxDigits) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> Month(std::string_view s) {
    static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (size_t i = 0; i < kMonths.size(); ++i)
        if (s == kMonths[i]) return int(i + 1);
    return std::nullopt;
}

bool IsDayName(std::string_view s) {
    static constexpr std::array<std::string_view, 7> kShort = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static constexpr std::array<std::string_view, 7> kLong = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                              "Friday", "Saturday", "Sunday"};
    for (size_t i = 0; i < 7; ++i)
        if (s == kShort[i] || s == kLong[i]) return true;
    return false;
}

// The month indexes the table, so it must be 1 to 12, which is what Month yields. February has 28
// days in 1900 and 29 in 2000.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // The year is counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to round down to their
    // 400-year block.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // For 6 November the shifted month is 8, giving (153 * 8 + 2) / 5 + 6 - 1 = 250 days since 1
    // March.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1994-11-06: 4 * 146097 + 144155 - 719468 = 9075 days.
    return era * 146097 + doe - 719468;
}

std::optional<int64_t> Compose(int year, std::optional<int> month, std::optional<int> day, std::string_view clock) {
    auto hms = Split(clock, ":");
    if (!month || !day || hms.size() != 3) return std::nullopt;
    auto h = Number(hms[0], 2, 2), mi = Number(hms[1], 2, 2), s = Number(hms[2], 2, 2);
    // Second 60 is let through for a leap second; 23:59:60 gives the same count as midnight of the
    // next day.
    if (!h || !mi || !s || *h > 23 || *mi > 59 || *s > 60) return std::nullopt;
    if (*day < 1 || *day > DaysInMonth(year, *month)) return std::nullopt;
    return DaysFromCivil(year, *month, *day) * 86400 + *h * 3600 + *mi * 60 + *s;
}

}  // namespace

std::optional<int64_t> HttpDate::ParseUnixSeconds(std::string_view text) {
    auto parts = Split(text, " ,");
    // Any day name will do; it is not compared with the date.
    if (parts.empty() || !IsDayName(parts[0])) return std::nullopt;

    // IMF-fixdate: Sun, 06 Nov 1994 08:49:37 GMT
    if (parts.size() == 6 && parts[5] == "GMT") {
        auto year = Number(parts[3], 4, 4);
        if (!year) return std::nullopt;
        return Compose(*year, Month(parts[2]), Number(parts[1], 1, 2), parts[4]);
    }
    // RFC 850: Sunday, 06-Nov-94 08:49:37 GMT (two-digit years within 50 years of 2000)
    if (parts.size() == 4 && parts[3] == "GMT") {
        auto dmy = Split(parts[1], "-");
        if (dmy.size() != 3) return std::nullopt;
        auto year = Number(dmy[2], 2, 2);
        if (!year) return std::nullopt;
        // 49 becomes 2049 and 50 becomes 1950.
        return Compose(*year < 50 ? 2000 + *year : 1900 + *year, Month(dmy[1]), Number(dmy[0], 1, 2), parts[2]);
    }
    // asctime: Sun Nov  6 08:49:37 1994
    if (parts.size() == 5) {
        auto year = Number(parts[4], 4, 4);
        if (!year) return std::nullopt;
        return Compose(*year, Month(parts[1]), Number(parts[2], 1, 2), parts[3]);
    }
    return std::nullopt;
}

}  // namespace Vorlix
