/*
 * Writes calendar dates by a pattern and reads them back from one fixed layout. FormatDate walks
 * the pattern in runs of equal characters, while TryParseDate moves a single cursor through the
 * text with ReadNumber and Expect. The JSON reader goes through the parser, so it does not follow
 * a custom format set for writing.
 */
#include "core/JsonUtil.h"

#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// The width is a minimum and nothing is cut: 7 at width 2 gives "07", 2024 at width 3 gives
// "2024".
void Pad(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (int(digits.size()) < width) out.append(size_t(width) - digits.size(), '0');
    out += digits;
}

// Takes exactly the given count of digits; the cursor and out change only on success.
bool ReadNumber(std::string_view text, size_t& at, size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    int value = 0;
    for (size_t i = 0; i < digits; ++i) {
        char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += digits;
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

std::string JsonUtil::FormatDate(const eng::CivilDate& d, std::string_view format) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
            case 'y':
                // For 2024, "yy" gives 2024 % 100 = 24, while "yyyy" keeps the full year.
                if (run <= 2)
                    Pad(out, d.year % 100, int(run));
                else
                    Pad(out, d.year, int(run));
                break;
            case 'M': Pad(out, d.month, int(std::min<size_t>(run, 2))); break;
            case 'd': Pad(out, d.day, int(std::min<size_t>(run, 2))); break;
            case 'H': Pad(out, d.hour, int(std::min<size_t>(run, 2))); break;
            // Hours 0 and 12 both show as 12, and 15 shows as 3.
            case 'h': Pad(out, d.hour % 12 == 0 ? 12 : d.hour % 12, int(std::min<size_t>(run, 2))); break;
            case 'm': Pad(out, d.minute, int(std::min<size_t>(run, 2))); break;
            case 's': Pad(out, d.second, int(std::min<size_t>(run, 2))); break;
            case 't': out += run == 1 ? (d.hour < 12 ? "A" : "P") : (d.hour < 12 ? "AM" : "PM"); break;
            case '\'': {
                size_t close = format.find('\'', i + 1);
                // An unclosed quote takes the rest of the pattern as literal text, and the loop
                // then ends.
                if (close == std::string_view::npos) close = format.size();
                out += format.substr(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                continue;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

bool JsonUtil::TryParseDate(std::string_view text, eng::CivilDate& date) {
    text = eng::TextFormat::Trim(text);
    // Fields are parsed into a local copy, so a failed parse leaves the caller's date untouched.
    eng::CivilDate d;
    size_t at = 0;
    if (!ReadNumber(text, at, 4, d.year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, d.month) ||
        !Expect(text, at, '-') || !ReadNumber(text, at, 2, d.day))
        return false;
    if (at < text.size()) {
        if (text[at] != ' ' && text[at] != 'T') return false;
        ++at;
        if (!ReadNumber(text, at, 2, d.hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, d.minute)) return false;
        // "10:30" may end here; the second then keeps its default. Anything that follows the
        // minutes has to be a complete ":ss".
        if (at < text.size() && (!Expect(text, at, ':') || !ReadNumber(text, at, 2, d.second))) return false;
        if (at != text.size()) return false;
    }
    // ReadNumber accepts digits only, so no field is negative and the time fields need just an
    // upper bound.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour > 23 || d.minute > 59 || d.second > 59) return false;
    date = d;
    return true;
}

void nlohmann::adl_serializer<eng::CivilDate>::from_json(const nlohmann::json& j, eng::CivilDate& date) {
    // A value that is not a string, or does not parse, falls through to the default date instead
    // of throwing.
    if (j.is_string() && JsonUtil::TryParseDate(j.get_ref<const std::string&>(), date)) return;
    eng::Log::Warning("JsonUtil", "'{}' is not a date; 1970-01-01 00:00:00 used", j.dump());
    date = eng::CivilDate{};
}
