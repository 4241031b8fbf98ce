#include "engine/text/TextFormat.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace eng {

namespace {

constexpr int kMaxDecimals = 99;
constexpr int kMaxWidth = 1000;

// A number as decimal digits, so rounding and grouping work on text and never on binary fractions.
struct Decimal {
    bool negative = false;
    std::string intDigits = "0";
    std::string fracDigits;
};

std::string Digits(uint64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

// Rounds the digits at `decimals` places, half away from zero (the digits are a magnitude).
void RoundAt(Decimal& d, int decimals) {
    std::string& frac = d.fracDigits;
    size_t keep = static_cast<size_t>(decimals);
    if (frac.size() > keep) {
        bool up = frac[keep] >= '5';
        frac.resize(keep);
        if (up) {
            bool carry = true;
            for (size_t i = frac.size(); carry && i-- > 0;) {
                if (frac[i] == '9') {
                    frac[i] = '0';
                } else {
                    ++frac[i];
                    carry = false;
                }
            }
            for (size_t i = d.intDigits.size(); carry && i-- > 0;) {
                if (d.intDigits[i] == '9') {
                    d.intDigits[i] = '0';
                } else {
                    ++d.intDigits[i];
                    carry = false;
                }
            }
            if (carry) d.intDigits.insert(d.intDigits.begin(), '1');
        }
    }
    frac.append(keep - frac.size(), '0');
}

// Starts from the shortest text that reads back as `value`, so 2.675 rounds the way it reads.
template <class F>
Decimal FromFloating(F value, int decimals) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    Decimal d;
    if (!s.empty() && s.front() == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    size_t e = s.find('e');
    std::string mantissa;
    for (char c : s.substr(0, e)) {
        if (c != '.') mantissa += c;
    }
    std::string_view expText = s.substr(e + 1);
    bool expNegative = !expText.empty() && expText.front() == '-';
    if (!expText.empty() && (expText.front() == '-' || expText.front() == '+')) expText.remove_prefix(1);
    int exp = 0;
    std::from_chars(expText.data(), expText.data() + expText.size(), exp);
    if (expNegative) exp = -exp;

    // mantissa "d0d1d2..." means d0.d1d2... x 10^exp
    if (exp >= 0) {
        size_t intLen = static_cast<size_t>(exp) + 1;
        if (mantissa.size() > intLen) {
            d.intDigits = mantissa.substr(0, intLen);
            d.fracDigits = mantissa.substr(intLen);
        } else {
            d.intDigits = mantissa;
            d.intDigits.append(intLen - mantissa.size(), '0');
        }
    } else {
        size_t zeros = static_cast<size_t>(-exp - 1);
        // Too small to reach the last kept decimal: nothing to round.
        if (zeros <= static_cast<size_t>(decimals)) {
            d.fracDigits.assign(zeros, '0');
            d.fracDigits += mantissa;
        }
    }
    RoundAt(d, decimals);
    return d;
}

bool IsNumber(const TextFormat::Arg& a) {
    using K = TextFormat::Arg::Kind;
    return a.kind == K::Int || a.kind == K::UInt || a.kind == K::Float || a.kind == K::Double;
}

bool IsFloating(const TextFormat::Arg& a) {
    using K = TextFormat::Arg::Kind;
    return a.kind == K::Float || a.kind == K::Double;
}

double AsDouble(const TextFormat::Arg& a) { return a.kind == TextFormat::Arg::Kind::Float ? a.f : a.d; }

Decimal FromArg(const TextFormat::Arg& a, int decimals) {
    using K = TextFormat::Arg::Kind;
    switch (a.kind) {
        case K::Float: return FromFloating(a.f, decimals);
        case K::Double: return FromFloating(a.d, decimals);
        default: break;
    }
    Decimal d;
    d.negative = a.kind == K::Int && a.i < 0;
    d.intDigits = Digits(a.kind == K::Int ? Magnitude(a.i) : a.u);
    d.fracDigits.assign(static_cast<size_t>(decimals), '0');
    return d;
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

std::string Render(Decimal d, int minInt, bool grouped, int minFrac) {
    size_t firstNonZero = d.intDigits.find_first_not_of('0');
    std::string intPart = firstNonZero == std::string::npos ? "" : d.intDigits.substr(firstNonZero);
    if (intPart.size() < static_cast<size_t>(minInt)) {
        intPart.insert(0, static_cast<size_t>(minInt) - intPart.size(), '0');
    }
    std::string& frac = d.fracDigits;
    while (frac.size() > static_cast<size_t>(minFrac) && frac.back() == '0') frac.pop_back();

    bool zero = intPart.find_first_not_of('0') == std::string::npos &&
                frac.find_first_not_of('0') == std::string::npos;
    std::string out;
    // A value that rounds to zero shows no sign ("-0.0" reads as a glitch).
    if (d.negative && !zero) out += '-';
    if (grouped) {
        for (size_t i = 0; i < intPart.size(); ++i) {
            if (i > 0 && (intPart.size() - i) % 3 == 0) out += ',';
            out += intPart[i];
        }
    } else {
        out += intPart;
    }
    if (!frac.empty()) {
        out += '.';
        out += frac;
    }
    return out;
}

std::string PlainText(const TextFormat::Arg& a) {
    using K = TextFormat::Arg::Kind;
    switch (a.kind) {
        case K::Int: return TextFormat::FormatInt(a.i);
        case K::UInt: return Digits(a.u);
        case K::Float: return TextFormat::ShortestFloat(a.f);
        case K::Double: return TextFormat::ShortestDouble(a.d);
        case K::Bool: return a.b ? "True" : "False";
        case K::Char: return std::string(1, a.c);
        case K::Text: return std::string(a.text);
    }
    return {};
}

// "F2" and friends: a letter and an optional precision.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    std::string_view digits = format.substr(1);
    if (digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    precision = -1;
    if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    return true;
}

std::string FormatCustom(const TextFormat::Arg& a, std::string_view format) {
    size_t first = format.find_first_of("#0,.");
    size_t last = format.find_last_of("#0,.");
    std::string_view prefix = format.substr(0, first);
    std::string_view body = format.substr(first, last - first + 1);
    std::string_view suffix = format.substr(last + 1);

    size_t point = body.find('.');
    std::string_view intSpec = body.substr(0, point);
    std::string_view fracSpec = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
    bool grouped = intSpec.find(',') != std::string_view::npos;
    int minInt = std::max<int>(1, static_cast<int>(std::count(intSpec.begin(), intSpec.end(), '0')));
    int minFrac = static_cast<int>(std::count(fracSpec.begin(), fracSpec.end(), '0'));
    int maxFrac = std::min(kMaxDecimals, minFrac + static_cast<int>(std::count(fracSpec.begin(), fracSpec.end(), '#')));

    std::string out(prefix);
    if (IsFloating(a) && !std::isfinite(AsDouble(a))) {
        out += NonFinite(AsDouble(a));
    } else {
        out += Render(FromArg(a, maxFrac), minInt, grouped, minFrac);
    }
    out += suffix;
    return out;
}

}  // namespace

std::string TextFormat::FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    return Render(FromFloating(value, decimals), 1, false, decimals);
}

std::string TextFormat::FormatFixed(float value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    return Render(FromFloating(value, decimals), 1, false, decimals);
}

std::string TextFormat::FormatInt(int64_t value, int minDigits) {
    std::string digits = Digits(Magnitude(value));
    minDigits = std::clamp(minDigits, 1, kMaxDecimals);
    if (digits.size() < static_cast<size_t>(minDigits)) {
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

std::string TextFormat::FormatGrouped(int64_t value) {
    Decimal d;
    d.negative = value < 0;
    d.intDigits = Digits(Magnitude(value));
    return Render(d, 1, true, 0);
}

std::string TextFormat::FormatValue(const Arg& value, std::string_view format) {
    if (format.empty() || !IsNumber(value)) return PlainText(value);
    char letter = 0;
    int precision = -1;
    if (ParseStandard(format, letter, precision)) {
        bool nonFinite = IsFloating(value) && !std::isfinite(AsDouble(value));
        int decimals = precision < 0 ? 2 : precision;
        switch (letter) {
            case 'G': return PlainText(value);
            case 'F':
                if (nonFinite) return NonFinite(AsDouble(value));
                return Render(FromArg(value, decimals), 1, false, decimals);
            case 'N':
                if (nonFinite) return NonFinite(AsDouble(value));
                return Render(FromArg(value, decimals), 1, true, decimals);
            case 'D':
                if (value.kind == Arg::Kind::Int) return FormatInt(value.i, precision < 0 ? 1 : precision);
                if (value.kind == Arg::Kind::UInt) {
                    return Render(FromArg(value, 0), std::max(1, precision), false, 0);
                }
                Log::Warning("TextFormat", "format \"{}\" needs an integer, got {}", format, PlainText(value));
                return PlainText(value);
            default: break;
        }
    } else if (format.find_first_of("#0") != std::string_view::npos) {
        return FormatCustom(value, format);
    }
    Log::Warning("TextFormat", "unknown number format \"{}\"", format);
    return PlainText(value);
}

std::string TextFormat::FormatArgs(std::string_view pattern, std::initializer_list<Arg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            out += '}';
            i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            Log::Warning("TextFormat", "unclosed placeholder in \"{}\"", pattern);
            out += pattern.substr(i);
            break;
        }
        std::string_view inner = pattern.substr(i + 1, close - i - 1);
        std::string_view format;
        if (size_t colon = inner.find(':'); colon != std::string_view::npos) {
            format = inner.substr(colon + 1);
            inner = inner.substr(0, colon);
        }
        std::string_view widthText;
        if (size_t comma = inner.find(','); comma != std::string_view::npos) {
            widthText = inner.substr(comma + 1);
            inner = inner.substr(0, comma);
        }
        int index = -1;
        int width = 0;
        std::string_view placeholder = pattern.substr(i, close - i + 1);
        bool wellFormed =
            TryParseInt(inner, index) && index >= 0 && (widthText.empty() || TryParseInt(widthText, width));
        if (!wellFormed || static_cast<size_t>(index) >= args.size()) {
            if (wellFormed) {
                Log::Warning("TextFormat", "placeholder {} has no argument in \"{}\"", placeholder, pattern);
            } else {
                Log::Warning("TextFormat", "bad placeholder {} in \"{}\"", placeholder, pattern);
            }
            out += placeholder;
            i = close + 1;
            continue;
        }
        std::string text = FormatValue(*(args.begin() + index), format);
        size_t pad = static_cast<size_t>(std::min(std::abs(width), kMaxWidth));
        if (text.size() < pad && width > 0) out.append(pad - text.size(), ' ');
        out += text;
        if (text.size() < pad && width < 0) out.append(pad - text.size(), ' ');
        i = close + 1;
    }
    return out;
}

std::string TextFormat::ShortestFloat(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

double TextFormat::FloatAsWritten(float value) {
    double out = value;
    if (std::isfinite(value)) TryParseDouble(ShortestFloat(value), out);
    return out;
}

std::string TextFormat::ShortestDouble(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

namespace {

// Trims, then drops one leading '+' that stands before a digit or point.
bool PrepareNumber(std::string_view& text) {
    text = TextFormat::Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    }
    return !text.empty();
}

template <class T>
bool ParseWhole(std::string_view text, T& out) {
    if (!PrepareNumber(text)) return false;
    T value{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return false;
    }
    out = value;
    return true;
}

}  // namespace

bool TextFormat::TryParseInt(std::string_view text, int& out) { return ParseWhole(text, out); }
bool TextFormat::TryParseInt64(std::string_view text, int64_t& out) { return ParseWhole(text, out); }
bool TextFormat::TryParseFloat(std::string_view text, float& out) { return ParseWhole(text, out); }
bool TextFormat::TryParseDouble(std::string_view text, double& out) { return ParseWhole(text, out); }

std::string TextFormat::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string_view TextFormat::Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    size_t begin = text.find_first_not_of(kSpace);
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(kSpace);
    return text.substr(begin, end - begin + 1);
}

double TextFormat::RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    if (std::abs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

}  // namespace eng
