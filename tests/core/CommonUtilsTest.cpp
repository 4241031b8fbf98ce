/*
 * Checks the general helpers for dates, number lists, text formatting, random draws, colours,
 * sizes, small files and JSON dates, mostly through tables of input and expected result. Each row
 * goes through the helper once, and the result is compared together with the log where a warning
 * is part of the behaviour. The wall clock, the shared random source and the data folder are
 * process-wide, so tests that set them fix a known value first, and the clock and the folder are
 * put back afterwards.
 */
#include "CoreFixture.h"

#include "core/CommonUtils.h"
#include "core/JsonUtil.h"
#include "core/TextFileUtil.h"
#include "engine/core/Random.h"
#include "engine/system/SystemInfo.h"
#include "engine/time/WallClock.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

class CommonUtilsTest : public CoreFixture {
protected:
    // Runs even when a check fails part way, so a zone or clock set by one test cannot reach the
    // next.
    ~CommonUtilsTest() override { eng::WallClock::ResetToSystem(); }
};

// Midnight unless a time is given; the arguments follow the field order of CivilDate.
eng::CivilDate Date(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return {y, mo, d, h, mi, s}; }

TEST_F(CommonUtilsTest, LocalCalendarUsesTheStandardOffset) {
    // The zone is given in seconds east of UTC, so local 01:00 on 1 January 1970 is Unix time 0.
    eng::WallClock::SetZone(3600);
    // The second argument picks the unit: 1 gives seconds, 0 gives milliseconds, and another
    // number answers 0.
    EXPECT_EQ(CommonUtils::DateTimeToUnix(Date(1970, 1, 1, 1), 1), 0);
    EXPECT_EQ(CommonUtils::DateTimeToUnix(Date(1970, 1, 1, 1, 0, 2), 0), 2000);
    EXPECT_EQ(CommonUtils::DateTimeToUnix(Date(1970, 1, 1, 5), 7), 0);  // unknown unit
    EXPECT_EQ(CommonUtils::UnixToDateTime(0), Date(1970, 1, 1, 1));
    // With true the input is in milliseconds; 1500 becomes one second and the remaining half is
    // dropped.
    EXPECT_EQ(CommonUtils::UnixToDateTime(1500, true), Date(1970, 1, 1, 1, 0, 1));

    eng::CivilDate d = Date(2024, 2, 29, 13, 45, 10);
    EXPECT_EQ(CommonUtils::UnixToDateTime(CommonUtils::DateTimeToUnix(d, 1)), d);
}

TEST_F(CommonUtilsTest, SameDayAndToday) {
    // The same day number in another month or year must not match, so all three date fields have
    // to be compared.
    EXPECT_FALSE(CommonUtils::IsSameDay(Date(2024, 1, 5), Date(2024, 2, 5)));
    EXPECT_FALSE(CommonUtils::IsSameDay(Date(2023, 1, 5), Date(2024, 1, 5)));
    EXPECT_TRUE(CommonUtils::IsSameDay(Date(2024, 1, 5, 0, 0, 1), Date(2024, 1, 5, 23, 59, 59)));

    // 23:30 local time in a zone eight hours east.
    eng::WallClock::SetZone(8 * 3600);
    // UnixFromCivil reads the date as UTC: 15:30 plus eight hours is 23:30 local. In UTC, 23 hours
    // earlier is already the day before and one hour later is still the same day, so the checks
    // below fail if the zone is ignored.
    const int64_t now = eng::WallClock::UnixFromCivil(Date(2024, 3, 10, 15, 30));
    // The source reports milliseconds. It captures by value because the clock keeps it until the
    // fixture's destructor, after this test's locals are gone.
    eng::WallClock::SetSource([now] { return now * 1000; });
    EXPECT_EQ(CommonUtils::UnixNow(), now);
    EXPECT_EQ(CommonUtils::UnixNow(true), now * 1000);
    EXPECT_TRUE(CommonUtils::IsToday(now - 23 * 3600));      // 00:30 the same local day
    EXPECT_FALSE(CommonUtils::IsToday(now + 3600));          // 00:30 the next local day
    EXPECT_FALSE(CommonUtils::IsToday(now - 24 * 3600));
}

TEST_F(CommonUtilsTest, IntListParsing) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<int> values;
    };
    // A list needs at least two parts; a lone "7" fails and leaves nothing. Otherwise the output
    // gets one slot per part and parsing stops at the first bad one, leaving zeros from there on:
    // "1|x|3" gives 1, 0, 0, and "|4" gives 0, 0.
    const Case cases[] = {
        {"7", false, {}},          {"", false, {}},           {"1|x|3", false, {1, 0, 0}},
        {"4|", false, {4, 0}},     {"|4", false, {0, 0}},     {"1|2|3", true, {1, 2, 3}},
        {" 5|-6", true, {5, -6}},  {"1.5|2", false, {0, 0}},
    };
    for (const Case& c : cases) {
        // Starts with a value no row expects, so a call that leaves the output untouched is
        // caught.
        std::vector<int> values{99};
        EXPECT_EQ(CommonUtils::TryParseIntList(c.text, values), c.ok) << c.text;
        EXPECT_EQ(values, c.values) << c.text;
    }
    std::vector<float> floats;
    EXPECT_TRUE(CommonUtils::TryParseFloatList("1.5|-2|0.25", floats));
    EXPECT_EQ(floats, (std::vector<float>{1.5f, -2.0f, 0.25f}));
    EXPECT_FALSE(CommonUtils::TryParseFloatList("1,5|2", floats));  // no comma decimals
    EXPECT_EQ(floats, (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(CommonUtilsTest, ListJoiningAndNumberText) {
    EXPECT_EQ(CommonUtils::JoinIntList({3}), "3");
    EXPECT_EQ(CommonUtils::JoinIntList({}), "");
    EXPECT_EQ(CommonUtils::JoinIntList({1, -2, 3}), "1|-2|3");
    // Floats use the shortest text that reads back the same, with no trailing ".0".
    EXPECT_EQ(CommonUtils::JoinFloatList({0.1f, 2.0f, -1.5f}), "0.1|2|-1.5");

    const std::pair<int64_t, const char*> grouped[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1234, "-1,234"}};
    for (auto [value, text] : grouped) EXPECT_EQ(CommonUtils::FormatThousands(value), text);

    struct Round {
        int decimals;
        float value, expected;
    };
    // A tie goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Values such as 0.25 and 1.125
    // are exact in binary, so they are true ties.
    const Round rounds[] = {{0, 2.5f, 2}, {0, 3.5f, 4}, {0, -2.5f, -2}, {1, 0.25f, 0.2f}, {2, 1.125f, 1.12f}, {1, 7.0f, 7}};
    for (const Round& r : rounds)
        EXPECT_FLOAT_EQ(CommonUtils::RoundHalfEven(r.decimals, r.value), r.expected) << r.value << " to " << r.decimals;

    EXPECT_NEAR(CommonUtils::KmToMiles(100), 62.1371f, 1e-4f);
    EXPECT_NEAR(CommonUtils::SpeedKmhToMph(160), 99.41936f, 1e-4f);
}

TEST_F(CommonUtilsTest, WeightedRandomIndex) {
    // Weight 0 leaves index 0 no share of the range, so each draw must land on index 1.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CommonUtils::WeightedRandomIndex({0, 5}, 5, false), 1);
    // A total of 1 always draws r = 0, which the subtractive mode answers with index 0.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(CommonUtils::WeightedRandomIndex({0, 5}, 1, true), 0);

    int ones = 0;
    // The result is 0 or 1, so the sum counts the ones; weights 1 and 3 should give three
    // quarters. The spread over 4000 draws is about 0.007, so a margin of 0.03 rarely fails by
    // chance.
    for (int i = 0; i < 4000; ++i) ones += CommonUtils::WeightedRandomIndex({1, 3}, 4, false);
    EXPECT_NEAR(ones / 4000.0, 0.75, 0.03);

    struct Degenerate {
        std::vector<int> weights;
        int total;
    };
    // No weights, weights that add up to nothing, and a total of zero: nothing can be drawn, so
    // the answer is 0 with a warning. For the empty list that index has no element behind it.
    const Degenerate cases[] = {{{}, 5}, {{0, 0}, 5}, {{2, 3}, 0}};
    for (const Degenerate& c : cases) {
        engine.logs().Clear();
        EXPECT_EQ(CommonUtils::WeightedRandomIndex(c.weights, c.total, false), 0);
        EXPECT_TRUE(engine.logs().Contains(eng::LogLevel::Warning, "WeightedRandomIndex"));
    }
}

TEST_F(CommonUtilsTest, PickDistinct) {
    engine.logs().Clear();
    // Taking out the 2 leaves two values where three are wanted. The answer is empty, not a
    // shorter list.
    EXPECT_TRUE(CommonUtils::PickDistinct({1, 2, 3}, 3, 2).empty());
    EXPECT_TRUE(CommonUtils::PickDistinct({}, 1, 0).empty());
    EXPECT_EQ(engine.logs().Count("PickDistinct"), 2u);

    std::vector<int> two = CommonUtils::PickDistinct({1, 2, 3}, 2, 2);
    // The order of the draw is random, so the results are compared as sets.
    EXPECT_EQ(std::set<int>(two.begin(), two.end()), (std::set<int>{1, 3}));
    // Only the first copy of the excluded value goes.
    std::vector<int> dup = CommonUtils::PickDistinct({5, 5, 6}, 2, 5);
    EXPECT_EQ(std::multiset<int>(dup.begin(), dup.end()), (std::multiset<int>{5, 6}));

    // Drawn from the shared source, so a seed repeats the draw.
    eng::Random::Global().Seed(77);
    // 0 is not in the list, so nothing is excluded and four of six values are drawn.
    std::vector<int> first = CommonUtils::PickDistinct({1, 2, 3, 4, 5, 6}, 4, 0);
    eng::Random::Global().Seed(77);
    EXPECT_EQ(CommonUtils::PickDistinct({1, 2, 3, 4, 5, 6}, 4, 0), first);

    for (int i = 0; i < 20; ++i) {
        double d = CommonUtils::RandomDouble(2.0, 3.0);
        EXPECT_GE(d, 2.0);
        EXPECT_LT(d, 3.0);
    }
}

TEST_F(CommonUtilsTest, ParseHexColor) {
    struct Case {
        const char* text;
        eng::Color color;
        bool warns;
    };
    const eng::Color red(1, 0, 0, 1);
    // A missing # warns but six digits are still read; unreadable text falls back to white. Short
    // forms double each digit, so the alpha 8 in "#F008" becomes 0x88, or 136 of 255. Empty text
    // is white without a warning.
    const Case cases[] = {
        {"", eng::Color::White(), false},
        {"FF0000", red, true},
        {"#FF0000", red, false},
        {"#f00", red, false},
        {"#00FF0080", eng::Color(0, 1, 0, 128 / 255.0f), false},
        {"#F008", eng::Color(1, 0, 0, 0x88 / 255.0f), false},
        {"#GG0000", eng::Color::White(), false},
        {"#12345", eng::Color::White(), false},
        {"red", eng::Color::White(), true},
    };
    for (const Case& c : cases) {
        // Cleared per row, so a warning can only come from this row's text.
        engine.logs().Clear();
        eng::Color got = CommonUtils::ParseHexColor(c.text);
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.text;
        EXPECT_FLOAT_EQ(got.b, c.color.b) << c.text;
        EXPECT_FLOAT_EQ(got.a, c.color.a) << c.text;
        EXPECT_EQ(engine.logs().Contains(eng::LogLevel::Warning, "字符串没加#"), c.warns) << c.text;
    }
}

TEST_F(CommonUtilsTest, FitRectAspect) {
    struct Case {
        eng::Vec2 size;
        const char* mode;
        float value;
        eng::Vec2 expected;
    };
    // "W" sets the width and "H" the height, and the other side follows the ratio: 200x100 at
    // height 50 becomes 100x50. Nearly square counts as square, so 100x100.5 at 40 gives 40x40,
    // not 39.8. An unknown mode or a zero side returns the size unchanged.
    const Case cases[] = {
        {{100, 100}, "W", 50, {50, 50}},   {{100, 100.5f}, "H", 40, {40, 40}}, {{200, 100}, "H", 50, {100, 50}},
        {{100, 200}, "W", 50, {50, 100}},  {{100, 200}, "X", 50, {100, 200}},  {{0, 10}, "H", 5, {0, 10}},
    };
    for (const Case& c : cases) {
        eng::Vec2 got = CommonUtils::FitRectAspect(c.size, c.mode, c.value);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.size.x << "x" << c.size.y << " " << c.mode;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.size.x << "x" << c.size.y << " " << c.mode;
    }
}

TEST_F(CommonUtilsTest, MarkerFileIsWrittenOnceIntoTheDataFolder) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(::testing::TempDir()) / "core_marker";
    fs::remove_all(folder);
    fs::create_directories(folder);
    eng::SystemInfo::SetDataFolder(folder);

    EXPECT_TRUE(CommonUtils::EnsureMarkerFile());
    std::stringstream text;
    text << std::ifstream(folder / "moto.txt").rdbuf();
    EXPECT_EQ(text.str(), "moto game");

    // Different text goes in first, so the second EnsureMarkerFile call shows that it leaves an
    // existing file alone.
    EXPECT_TRUE(TextFileUtil::WriteText(folder, "moto.txt", "kept"));
    EXPECT_TRUE(CommonUtils::EnsureMarkerFile());
    std::stringstream again;
    again << std::ifstream(folder / "moto.txt").rdbuf();
    EXPECT_EQ(again.str(), "kept");

    // WriteText does not create the folder; it reports failure.
    EXPECT_FALSE(TextFileUtil::WriteText(folder / "missing", "a.txt", "x"));
    EXPECT_FALSE(TextFileUtil::Exists(folder / "missing", "a.txt"));
    // Takes this test's folder out of the process-wide setting before the folder is deleted.
    eng::SystemInfo::SetDataFolder({});
    fs::remove_all(folder);
}

struct Stamp {
    std::string what;
    eng::CivilDate when;
};
// The JSON library finds this by argument-dependent lookup, so it must stay in the same namespace
// as Stamp. The date goes through CivilDate's own conversion, which is what the format applies to.
void to_json(nlohmann::json& j, const Stamp& s) { j = nlohmann::json{{"what", s.what}, {"when", s.when}}; }

TEST_F(CommonUtilsTest, JsonDatesUseTheFixedFormat) {
    Stamp s{"offer", Date(2024, 3, 5, 7, 8, 9)};
    EXPECT_EQ(JsonUtil::ToJson(s), R"({"what":"offer","when":"2024-03-05 07:08:09"})");
    // The other format holds for this one call; quoted text is copied as it stands, and 7 in the
    // morning becomes "7" with "AM".
    EXPECT_EQ(JsonUtil::ToJsonWithDateFormat(s, "yyyy/MM/dd 'at' h:mm tt"),
              R"({"what":"offer","when":"2024/03/05 at 7:08 AM"})");
    EXPECT_EQ(JsonUtil::ToJson(s), R"({"what":"offer","when":"2024-03-05 07:08:09"})");  // format restored

    EXPECT_EQ(nlohmann::json("2024-03-05 07:08:09").get<eng::CivilDate>(), s.when);
    // A T between date and time is accepted, and missing seconds count as 0.
    EXPECT_EQ(nlohmann::json("2024-03-05T07:08").get<eng::CivilDate>(), Date(2024, 3, 5, 7, 8));
    engine.logs().Clear();
    // Unreadable text gives a default date and a warning that quotes it, not an exception.
    EXPECT_EQ(nlohmann::json("yesterday").get<eng::CivilDate>(), eng::CivilDate{});
    EXPECT_TRUE(engine.logs().Contains(eng::LogLevel::Warning, "yesterday"));
}

}  // namespace
