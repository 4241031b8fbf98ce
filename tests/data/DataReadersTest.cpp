// The sounds list and the multilingual table read row by row: a value of the wrong kind or out of
// range keeps the default with one line naming the row and key; the rest of the row stays.
#include "data/MultilingualExcelData.h"
#include "data/SoundsConfig.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// A volume that is a number is brought into range without a warning: -1 becomes 0, and 1e39, too
// large for a float, becomes 1. A value of the wrong kind, such as the text "NaN", leaves the
// default 1 and is reported.
TEST(SoundsConfigTest, BadValuesKeepTheDefaultAndAreNamed) {
    struct Case {
        const char* row;
        bool loop;
        float volume;
        const char* kind;
        const char* warning;  // empty: none
    };
    const Case cases[] = {
        {R"({"name": "a", "address": "s/a", "loop": true, "volume": 0.5, "kind": "music"})", true, 0.5f, "music", ""},
        {R"({"name": "a", "address": "s/a", "volume": "NaN"})", false, 1.0f, "effect", "row 0 ('a'): \"volume\" is \"NaN\""},
        {R"({"name": "a", "address": "s/a", "loop": "yes"})", false, 1.0f, "effect", "row 0 ('a'): \"loop\" is \"yes\""},
        {R"({"name": "a", "address": "s/a", "volume": 1e39})", false, 1.0f, "effect", ""},  // clamped, as 2 is
        {R"({"name": "a", "address": "s/a", "volume": -1})", false, 0.0f, "effect", ""},
        {R"({"name": "a", "address": "s/a", "kind": 3})", false, 1.0f, "effect", "row 0 ('a'): \"kind\" is 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Each row gets its own sink, so the count below covers one row's lines and not those of
        // the rows before it.
        eng::MemoryLogSink logs;
        // The row is wrapped in a list of one, which is why the expected warnings name row 0.
        SoundsConfig config = SoundsConfig::FromJson(json::array({json::parse(c.row)}), "SoundList");
        // A fatal check, because the lines below index element 0 and must not run on an empty
        // list.
        ASSERT_EQ(config.sounds.size(), 1u) << "the row stays";
        EXPECT_EQ(config.sounds[0].loop, c.loop);
        EXPECT_FLOAT_EQ(config.sounds[0].volume, c.volume);
        EXPECT_EQ(config.sounds[0].kind, c.kind);
        if (*c.warning) {
            EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, std::string("SoundList: ") + c.warning));
            // One bad value must give exactly one line, so a second message about the same row
            // fails here.
            EXPECT_EQ(logs.Count("SoundList"), 1u);
        } else {
            EXPECT_FALSE(logs.Contains("SoundList"));
        }
    }
}

TEST(MultilingualTableTest, BadValuesKeepTheDefaultAndAreNamed) {
    struct Case {
        const char* row;
        int id;
        const char* us;
        const char* warning;
    };
    // An id must be a whole number that fits an int. 4294967301 is 2^32 + 5, so cutting it to 32
    // bits would give a believable 5; the reader must keep 0 and warn instead. 1e10 is parsed as a
    // floating-point number, hence the ".0" in its message. A null text counts as not given: the
    // default stays and nothing is logged.
    const Case cases[] = {
        {R"({"id": 3, "dic_key": "k", "us_value": "Go"})", 3, "Go", ""},
        {R"({"id": 3, "dic_key": "k", "us_value": 42})", 3, "", "row 0 ('k'): \"us_value\" is 42, expected text"},
        {R"({"id": 3, "dic_key": "k", "us_value": null})", 3, "", ""},
        {R"({"id": 1e10, "dic_key": "k", "us_value": "Go"})", 0, "Go", "row 0 ('k'): \"id\" is 10000000000.0"},
        {R"({"id": 4294967301, "dic_key": "k", "us_value": "Go"})", 0, "Go", "row 0 ('k'): \"id\" is 4294967301"},
        {R"({"id": "7", "dic_key": "k", "us_value": "Go"})", 0, "Go", "row 0 ('k'): \"id\" is \"7\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        eng::MemoryLogSink logs;
        auto table = MultilingualExcelData::FromJson(json::array({json::parse(c.row)}), "Texts");
        ASSERT_EQ(table->items.size(), 1u) << "the row stays";
        EXPECT_EQ(table->items[0].id, c.id);
        EXPECT_EQ(table->items[0].us_value, c.us);
        // An empty warning means the table's name must not appear in the log at all.
        if (*c.warning)
            EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, std::string("Texts: ") + c.warning));
        else
            EXPECT_FALSE(logs.Contains("Texts"));
    }
}

}  // namespace
