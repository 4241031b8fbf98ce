#pragma once
// Number text that ignores the C locale: always "." for decimals, "," for thousands.
// Patterns follow the ones the game's tables use: "F1", "D2", "N0", "#,##", "#,###0", and
// "{0}" / "{1:F1}" / "{0,6}" placeholders.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class TextFormat {
public:
    // One argument of Format(); floats keep their own width so they print as short as they read.
    class Arg {
    public:
        enum class Kind { Int, UInt, Float, Double, Bool, Char, Text };

        template <std::integral T>
            requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        Arg(T v) {
            if constexpr (std::signed_integral<T>) {
                kind = Kind::Int;
                i = v;
            } else {
                kind = Kind::UInt;
                u = v;
            }
        }
        Arg(bool v) : kind(Kind::Bool), b(v) {}
        Arg(char v) : kind(Kind::Char), c(v) {}
        Arg(float v) : kind(Kind::Float), f(v) {}
        Arg(double v) : kind(Kind::Double), d(v) {}
        Arg(std::string_view v) : kind(Kind::Text), text(v) {}
        Arg(const std::string& v) : kind(Kind::Text), text(v) {}
        Arg(const char* v) : kind(Kind::Text), text(v ? v : "") {}

        Kind kind = Kind::Text;
        int64_t i = 0;
        uint64_t u = 0;
        float f = 0;
        double d = 0;
        bool b = false;
        char c = 0;
        std::string_view text;
    };

    // "F<decimals>": rounds half away from zero on the value's shortest text (2.675 -> "2.68").
    static std::string FormatFixed(double value, int decimals);
    static std::string FormatFixed(float value, int decimals);
    // "D<minDigits>": zero-padded, sign in front ("-05").
    static std::string FormatInt(int64_t value, int minDigits = 1);
    // "#,##": thousands grouped with ",", at least one digit ("0", "-1,234").
    static std::string FormatGrouped(int64_t value);

    // Replaces "{index[,width][:format]}" with the arguments' text; "{{" and "}}" are literal braces.
    template <class... A>
    static std::string Format(std::string_view pattern, const A&... args) {
        return FormatArgs(pattern, {Arg(args)...});
    }
    static std::string FormatArgs(std::string_view pattern, std::initializer_list<Arg> args);
    // One value under one format ("F1", "D2", "N0", "#,##0.0", or empty for its plain text).
    static std::string FormatValue(const Arg& value, std::string_view format);

    // Shortest text that reads back to the same value ("0.1", "1e+20", "NaN", "Infinity").
    static std::string ShortestFloat(float value);
    static std::string ShortestDouble(double value);
    // The double that writes as the float's shortest text (0.1f -> 0.1, not 0.10000000149...), so
    // JSON of a float reads as it was set. Non-finite values pass through unchanged.
    static double FloatAsWritten(float value);

    // The whole text must be a number (surrounding whitespace and one leading '+' allowed).
    // Non-finite and out-of-range numbers fail. On failure `out` is left as it was.
    static bool TryParseInt(std::string_view text, int& out);
    static bool TryParseInt64(std::string_view text, int64_t& out);
    static bool TryParseFloat(std::string_view text, float& out);
    static bool TryParseDouble(std::string_view text, double& out);

    // ASCII only: the game's keys and codes, not player text.
    static std::string ToLower(std::string_view text);
    static std::string_view Trim(std::string_view text);

    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), as the game's rounding expects.
    static double RoundHalfEven(double value);
};

}  // namespace eng
