/*
 * Pins down how numbers become text and text becomes numbers, along with placeholder expansion.
 * Most tests walk a table of inputs and expected texts and print the input when a row fails.
 * Formatting works from the shortest decimal text that reads back to the same value, which
 * explains the rounding results and ties the formatting and parsing tests together. Bad patterns
 * are expected to stay readable in the output and log a warning, while failed parses must leave
 * the caller's variable alone.
 */
#include "engine/text/TextFormat.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using eng::LogLevel;
using eng::MemoryLogSink;
using eng::TextFormat;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Halves round away from zero on the decimal text, not on the stored binary value: 2.675 is held
// as slightly less than that, yet gives 2.68. A result that rounds to zero loses its minus sign
// (-0.04 gives 0.0), large values print without an exponent, and a negative decimal count acts as
// 0.
TEST(TextFormat, FormatFixedRoundsTheWayTheNumberReads) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1.25, 1, "1.3"},      {2.675, 2, "2.68"},   {0.125, 2, "0.13"},  {0.5, 0, "1"},
        {-1.05, 1, "-1.1"},    {9.995, 2, "10.00"},  {99.96, 1, "100.0"}, {1234.5, 2, "1234.50"},
        {-0.04, 1, "0.0"},     {-0.0, 2, "0.00"},    {1e-300, 2, "0.00"}, {0.0001, 4, "0.0001"},
        {1e21, 0, "1000000000000000000000"},         {3.0, -1, "3"},      {kNaN, 1, "NaN"},
        {kInf, 1, "Infinity"}, {-kInf, 2, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormat::FormatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    }
    // A float rounds on its own shortest text, not on its wider double value (0.15f is 0.1500000059...).
    EXPECT_EQ(TextFormat::FormatFixed(0.15f, 1), "0.2");
    // Widened to double, 2.675f is about 2.67499995 and would give 2.67.
    EXPECT_EQ(TextFormat::FormatFixed(2.675f, 2), "2.68");
    EXPECT_EQ(TextFormat::FormatFixed(1.1f, 3), "1.100");
}

// The width counts digits only, so the minus sign comes on top: -5 at width 2 is "-05". INT64_MIN
// is covered both plain and grouped because its magnitude does not fit in int64_t, so simply
// negating it would overflow.
TEST(TextFormat, IntegersPadAndGroup) {
    EXPECT_EQ(TextFormat::FormatInt(5, 2), "05");
    EXPECT_EQ(TextFormat::FormatInt(-5, 2), "-05");
    EXPECT_EQ(TextFormat::FormatInt(123, 2), "123");
    EXPECT_EQ(TextFormat::FormatInt(0, 3), "000");
    EXPECT_EQ(TextFormat::FormatInt(INT64_MIN), "-9223372036854775808");

    struct Case {
        int64_t value;
        const char* text;
    } grouped[] = {{0, "0"},           {7, "7"},
                   {999, "999"},       {1000, "1,000"},
                   {-1234567, "-1,234,567"}, {100000, "100,000"},
                   {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const Case& c : grouped) EXPECT_EQ(TextFormat::FormatGrouped(c.value), c.text) << c.value;
}

TEST(TextFormat, FormatReplacesPlaceholders) {
    EXPECT_EQ(TextFormat::Format("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(TextFormat::Format("{1} before {0}", "b", "a"), "a before b");
    EXPECT_EQ(TextFormat::Format("{0}{0}", 'x'), "xx");
    // Fixed formats follow the same rule as FormatFixed: 2.25 ends in a half at one decimal and
    // goes up to 2.3.
    EXPECT_EQ(TextFormat::Format("{0:F1} km/h", 2.25), "2.3 km/h");
    EXPECT_EQ(TextFormat::Format("{0:f2}", 7), "7.00");
    EXPECT_EQ(TextFormat::Format("{0:D2}:{1:D2}", 5, 7), "05:07");
    EXPECT_EQ(TextFormat::Format("{0:D3}", 9u), "009");
    // A comma pattern groups by threes however many marks follow the comma, as "#,##" and "#,###0"
    // both show, and zero still prints as "0". Without a decimal part the value is rounded to a
    // whole number, so 1234.5 becomes 1,235.
    EXPECT_EQ(TextFormat::Format("{0:#,##}", 1234567), "1,234,567");
    EXPECT_EQ(TextFormat::Format("{0:#,##}", 0), "0");
    EXPECT_EQ(TextFormat::Format("{0:#,###0}", 987654321LL), "987,654,321");
    EXPECT_EQ(TextFormat::Format("{0:#,##}", 1234.5), "1,235");
    EXPECT_EQ(TextFormat::Format("{0:#,##0.00}", 1234.5), "1,234.50");
    // After the point, '#' is an optional digit and '0' a required one: "0.##" turns 2.0 into "2",
    // while "#,##0.00" above keeps "1,234.50".
    EXPECT_EQ(TextFormat::Format("{0:0.##}", 1.5f), "1.5");
    EXPECT_EQ(TextFormat::Format("{0:0.##}", 2.0), "2");
    EXPECT_EQ(TextFormat::Format("{0:00}", 3), "03");
    EXPECT_EQ(TextFormat::Format("{0:N1}", 12345.67), "12,345.7");
    EXPECT_EQ(TextFormat::Format("{0:N0}", -1500), "-1,500");
    EXPECT_EQ(TextFormat::Format("x{0:#,##}pts", 2500), "x2,500pts");
    // A positive width pads on the left and a negative one on the right: "ab" in 5 gets three
    // leading spaces, 7 in -4 three trailing ones.
    EXPECT_EQ(TextFormat::Format("[{0,5}][{1,-4}]", "ab", 7), "[   ab][7   ]");
    EXPECT_EQ(TextFormat::Format("{{0}} is {0}", 1), "{0} is 1");
    // The float argument has to stay a float up to the conversion; as a double it would print as
    // 0.10000000149011612.
    EXPECT_EQ(TextFormat::Format("{0} {1} {2}", 0.1f, 0.1, true), "0.1 0.1 True");
    EXPECT_EQ(TextFormat::Format("{0:F1}", "text ignores formats"), "text ignores formats");
    EXPECT_EQ(TextFormat::Format("{0}", std::string("owned")), "owned");
    EXPECT_EQ(TextFormat::Format("no placeholders"), "no placeholders");
    // This value does not fit in int64_t, so unsigned arguments must keep their own type; read as
    // signed it would print as -1.
    EXPECT_EQ(TextFormat::Format("{0}", UINT64_MAX), "18446744073709551615");
}

// The single argument is 1.5, so index 0 is the only valid one. Placeholders that cannot be read
// or matched are copied through unchanged. The last two rows differ: the placeholder is fine but
// its number format is not, so the value appears in its default form, "1.5".
TEST(TextFormat, BadPlaceholdersStayVisibleAndAreLogged) {
    struct Case {
        const char* pattern;
        const char* text;
        const char* log;
    } cases[] = {
        {"a{2}b", "a{2}b", "placeholder {2} has no argument"},
        {"{x}", "{x}", "bad placeholder {x}"},
        {"{}", "{}", "bad placeholder {}"},
        {"{-1}", "{-1}", "bad placeholder {-1}"},
        {"{0,x}", "{0,x}", "bad placeholder {0,x}"},
        {"cut {0", "cut {0", "unclosed placeholder"},
        {"{0:Q}", "1.5", "unknown number format \"Q\""},
        {"{0:D2}", "1.5", "needs an integer"},
    };
    for (const Case& c : cases) {
        // A new sink for each row, so a warning from an earlier pattern cannot satisfy a later
        // check.
        MemoryLogSink sink;
        EXPECT_EQ(TextFormat::Format(c.pattern, 1.5), c.text) << c.pattern;
        EXPECT_TRUE(sink.Contains(LogLevel::Warning, c.log)) << c.pattern;
    }
}

TEST(TextFormat, ShortestTextReadsBackExactly) {
    EXPECT_EQ(TextFormat::ShortestFloat(0.1f), "0.1");
    EXPECT_EQ(TextFormat::ShortestFloat(1e20f), "1e+20");
    EXPECT_EQ(TextFormat::ShortestFloat(-2.5f), "-2.5");
    EXPECT_EQ(TextFormat::ShortestDouble(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(TextFormat::ShortestDouble(100.0), "100");
    EXPECT_EQ(TextFormat::ShortestFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(TextFormat::ShortestDouble(-kInf), "-Infinity");

    // Spread over the whole float range, through normal and subnormal values.
    for (uint32_t bits = 1; bits < 0x7f800000u; bits += 0x00031337u) {
        // The odd step changes the low bits as well as the exponent and visits about 10,600
        // patterns, some 40 of them subnormal. The loop ends below 0x7f800000, the pattern of
        // infinity, which TryParseFloat refuses.
        float v = std::bit_cast<float>(bits);
        float back = 0;
        ASSERT_TRUE(TextFormat::TryParseFloat(TextFormat::ShortestFloat(v), back)) << bits;
        // Comparing bits demands the very same float, and a failure then shows how many steps
        // apart the two are.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), bits) << TextFormat::ShortestFloat(v);
    }
}

// Blanks around the number and one leading sign are allowed; blanks inside, a second sign, a
// fraction or a hex prefix are not. Values just past the range, such as 2147483648, are refused
// rather than wrapped or clamped.
TEST(TextFormat, TryParseIntAcceptsOnlyWholeNumbers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"42", true, 42},    {" +7\t", true, 7},     {"-0", true, 0},    {"-2147483648", true, INT32_MIN},
        {"", false, 0},      {"   ", false, 0},      {"+", false, 0},    {"+-1", false, 0},
        {"++1", false, 0},   {"1.0", false, 0},      {"12a", false, 0},  {"2147483648", false, 0},
        {"0x10", false, 0},  {"1 2", false, 0},      {"- 1", false, 0},
    };
    for (const Case& c : cases) {
        // -99 is the marker for "not written": a refused text must leave it in place, so callers
        // can preset a default.
        int out = -99;
        EXPECT_EQ(TextFormat::TryParseInt(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : -99) << '"' << c.text << '"';
    }
    int64_t big = 0;
    EXPECT_TRUE(TextFormat::TryParseInt64("9223372036854775807", big));
    EXPECT_EQ(big, INT64_MAX);
    EXPECT_FALSE(TextFormat::TryParseInt64("9223372036854775808", big));
    EXPECT_EQ(big, INT64_MAX);
}

// Decimal and exponent forms pass, including "5." and "+.5"; hex, suffixes and decimal commas do
// not. Names of non-finite values are refused too, so "-Infinity" as written by ShortestDouble
// cannot be read back here. 1e39 is above the float maximum of about 3.4e38 and must fail instead
// of turning into infinity.
TEST(TextFormat, TryParseFloatRefusesWhatIsNotAFiniteNumber) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1.5", true, 1.5},  {"+.5", true, 0.5}, {"-2e3", true, -2000}, {" 3.25\n", true, 3.25},
        {"7", true, 7},      {"5.", true, 5},    {"1,5", false, 0},     {"nan", false, 0},
        {"inf", false, 0},   {"-Infinity", false, 0},                   {"1e39", false, 0},
        {"abc", false, 0},   {"", false, 0},     {"0x1p3", false, 0},   {"1.5f", false, 0},
    };
    for (const Case& c : cases) {
        float f = -99;
        EXPECT_EQ(TextFormat::TryParseFloat(c.text, f), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(f, c.ok ? static_cast<float>(c.value) : -99.0f) << '"' << c.text << '"';
    }
    double d = 0;
    // The same text fits a double, so this parser must have its own range limit, which 1e400 then
    // exceeds.
    EXPECT_TRUE(TextFormat::TryParseDouble("1e39", d));
    EXPECT_EQ(d, 1e39);
    EXPECT_TRUE(TextFormat::TryParseDouble("0.1", d));
    EXPECT_EQ(d, 0.1);
    EXPECT_FALSE(TextFormat::TryParseDouble("1e400", d));
}

TEST(TextFormat, LowerTrimAndHalfEvenRounding) {
    EXPECT_EQ(TextFormat::ToLower("ZH_cn-Ab9"), "zh_cn-ab9");
    EXPECT_EQ(TextFormat::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TextFormat::Trim(" \n "), "");

    // Halves go to the even neighbour, unlike in FormatFixed: 0.5 gives 0 here and "1" there.
    // 0.49999999999999994 is the largest double below one half; adding 0.5 and taking the floor
    // would give 1, because the sum itself rounds up to 1.0.
    struct Case {
        double value;
        double rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                 {2.4, 2}, {2.6, 3}, {-2.6, -3}, {1e16 + 2, 1e16 + 2}, {0.49999999999999994, 0}};
    for (const Case& c : cases) EXPECT_EQ(TextFormat::RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_TRUE(std::isnan(TextFormat::RoundHalfEven(kNaN)));
}

}  // namespace
