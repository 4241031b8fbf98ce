// The remote configuration: how an answer becomes values, what is cached, and the fixed group.

#include "RemoteAnswerSamples.h"

#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "support/TestEngine.h"

#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Feeds answers straight to the manager and reads its live record. The manager is a single shared
// instance and two of its flags are static, so SetUp puts those flags back before each test.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        RemoteConfigManager::isOperation = 0;
        RemoteConfigManager::yk_loading = false;
    }

    static eng::Preferences& prefs() { return eng::Preferences::Current(); }
    static RemoteConfigManager& manager() { return RemoteConfigManager::Instance(); }
    static const RemoteConfigData& configs() { return manager().configs; }
    static void Receive(const std::string& text) { manager().OnConfigReceived(text); }
    // One answer on a fresh install.
    static const RemoteConfigData& Fresh(const std::string& text) {
        // Stored keys must go first: a cached answer or a stored group would take precedence over
        // the new text. The returned reference is to the manager's own record, so a later Receive
        // changes what it shows.
        prefs().DeleteAll();
        Receive(text);
        return configs();
    }

    test::TestEngine engine;
};

// The value goes in as raw JSON, so callers write the quotes themselves; this is how 1 and "1" can
// be tested apart.
std::string Answer(const std::string& key, const std::string& jsonValue) { return "{\"" + key + "\":" + jsonValue + "}"; }

// An empty text, blanks and an object without keys all count as no answer. The group is still
// fixed at 2 and stored, so a later answer cannot choose another one.
TEST_F(RemoteConfigTest, EmptyAnswersKeepTheDefaultsCacheNothingAndFixGroupTwo) {
    for (const char* text : {"", "   ", "{}"}) {
        SCOPED_TRACE(std::string("answer '") + text + "'");
        Fresh(text);
        EXPECT_EQ(RemoteConfigManager::isOperation, 0);
        EXPECT_FALSE(prefs().HasKey("operation_json"));
        // The -1 fallback makes a missing key fail instead of passing for a stored group.
        EXPECT_EQ(prefs().GetInt("yk_version", -1), 2);
        EXPECT_TRUE(manager().IsGroup2());
        EXPECT_EQ(configs().rc_crash, (std::vector<int>{1, 5, 2}));
        EXPECT_TRUE(engine.logs().Contains("未加载到云控"));
    }
}

TEST_F(RemoteConfigTest, FullAnswerSetsEveryParsedKey) {
    const RemoteConfigData& c = Fresh(remotesamples::kFullAnswer);
    EXPECT_EQ(RemoteConfigManager::isOperation, 1);
    EXPECT_EQ(c.ykver, 1);
    // Fatal, because both elements are indexed below.
    ASSERT_EQ(c.motos.size(), 2u);
    EXPECT_EQ(c.motos[0].motoid, 3);
    EXPECT_EQ(c.motos[0].price, 12000);
    EXPECT_FLOAT_EQ(c.motos[0].speed, 1.1f);
    EXPECT_EQ(c.motos[1].price, -1);
    EXPECT_EQ(c.modifi, 300);
    EXPECT_EQ(c.rc_policecar, 1);
    EXPECT_FLOAT_EQ(c.rc_ad, 0.25f);
    EXPECT_FLOAT_EQ(c.rc_load_t, 1.5f);
    EXPECT_FLOAT_EQ(c.rc_speed, 2.0f);
    EXPECT_EQ(c.rc_is_rate, 1);
    EXPECT_EQ(c.rc_is_ratelevel, 4);
    EXPECT_EQ(c.rc_is_rewardswitch, 1);
    EXPECT_EQ(c.rc_policenew2, 1);
    EXPECT_EQ(c.rc_is_purchase, (std::vector<int>{2, 30000, 20}));
    EXPECT_EQ(c.rc_crash, (std::vector<int>{1, 6, 3}));
    EXPECT_EQ(c.rc_normal, (std::vector<int>{1, 3}));
    // Entries are separated by commas and keyed by their first part, giving levels 0, 1, 2, 12 and
    // 30.
    EXPECT_EQ(c.rc_is_level.size(), 5u);
    // "12|3.5|120|2|1" is level 12 followed by its four values.
    EXPECT_EQ(c.rc_is_level.at(12), (std::array<float, 4>{3.5f, 120, 2, 1}));
    EXPECT_EQ(c.rc_is_curved, (std::vector<int>{1, 12, 16, 10, 14}));
    EXPECT_EQ(c.rc_policespeed, (std::vector<float>{0.85f, 1.15f, 5}));
    EXPECT_EQ(c.rc_mode_unlock, (std::vector<int>{1, 6, 3, 10}));
    // Keys that are never read from the answer keep their defaults.
    EXPECT_EQ(c.rc_plane, (std::vector<int>{1, 7, 10, 35, 0, 65, 7, 5}));
    EXPECT_EQ(c.rc_controlmode, 2);
    // The cache holds the answer exactly as received, not the parsed values written out again.
    EXPECT_EQ(prefs().GetString("operation_json"), remotesamples::kFullAnswer);
    EXPECT_EQ(prefs().GetInt("yk_version"), 1);
    EXPECT_TRUE(engine.logs().Contains("云控解析=={\"motos\":[{\"motoid\":3"));
    EXPECT_TRUE(engine.logs().Contains("  云控版本=1"));
}

// One key at a time: how its text is read, and what a text that does not parse leaves.
TEST_F(RemoteConfigTest, ValuesParseByKindAndBadTextKeepsTheDefault) {
    struct Case {
        std::string key, value;
        std::function<bool(const RemoteConfigData&)> holds;
    };
    // A whole number may come as 1 or "1", but 1.0 and a number too large for an int are refused.
    // For integer lists, "0|9" takes its third element from the default and gives {0, 9, 2}, while
    // "1|x|3" stops at x and gives {1, 0, 0}, dropping the 3. A level entry needs five parts, so
    // "13|1|2|3" is skipped. Of two entries for level 5 the later one wins, and its unreadable
    // part becomes 0.
    const std::vector<Case> cases = {
        {"rc_policecar", "1", [](auto& c) { return c.rc_policecar == 1; }},
        {"rc_policecar", "\"1\"", [](auto& c) { return c.rc_policecar == 1; }},
        {"rc_policecar", "\"x\"", [](auto& c) { return c.rc_policecar == 0; }},
        {"rc_policecar", "1.0", [](auto& c) { return c.rc_policecar == 0; }},
        {"rc_is_ratelevel", "\"99999999999\"", [](auto& c) { return c.rc_is_ratelevel == 3; }},
        {"modifi", "null", [](auto& c) { return c.modifi == -1; }},
        {"rc_ad", "\"0.5\"", [](auto& c) { return c.rc_ad == 0.5f; }},
        {"rc_ad", "\"abc\"", [](auto& c) { return c.rc_ad == 0.1f; }},
        {"rc_load_t", "\"NaN\"", [](auto& c) { return c.rc_load_t == 1.0f; }},
        // Integer lists: read by position; a short list is filled from the default, one that stops
        // at a bad part keeps zeros after it, a single value is not a list.
        {"rc_crash", "\"1|x|3\"", [](auto& c) { return c.rc_crash == std::vector<int>{1, 0, 0}; }},
        {"rc_crash", "\"5\"", [](auto& c) { return c.rc_crash == std::vector<int>{1, 5, 2}; }},
        {"rc_crash", "5", [](auto& c) { return c.rc_crash == std::vector<int>{1, 5, 2}; }},
        {"rc_crash", "\"0|9\"", [](auto& c) { return c.rc_crash == std::vector<int>{0, 9, 2}; }},
        {"rc_normal", "\"4|\"", [](auto& c) { return c.rc_normal == std::vector<int>{4, 0}; }},
        {"rc_is_curved", "\"0|1|2|3|4|5\"", [](auto& c) { return c.rc_is_curved == std::vector<int>{0, 1, 2, 3, 4, 5}; }},
        {"rc_is_purchase", "\"|\"", [](auto& c) { return c.rc_is_purchase == std::vector<int>{0, 0, 10}; }},
        // The float list is all or nothing.
        {"rc_policespeed", "\"1|y\"", [](auto& c) { return c.rc_policespeed == std::vector<float>{0.8f, 1.1f, 4}; }},
        {"rc_policespeed", "\"1.5|2\"", [](auto& c) { return c.rc_policespeed == std::vector<float>{1.5f, 2, 4}; }},
        // The mode unlock list keeps its own length; one bad part keeps the default.
        {"rc_mode_unlock", "\"1|3\"", [](auto& c) { return c.rc_mode_unlock == std::vector<int>{1, 3}; }},
        {"rc_mode_unlock", "\"1\"", [](auto& c) { return c.rc_mode_unlock == std::vector<int>{1}; }},
        {"rc_mode_unlock", "\"1|x|3|4\"", [](auto& c) { return c.rc_mode_unlock == std::vector<int>{0, 8, 4, 12}; }},
        {"rc_mode_unlock", "\"\"", [](auto& c) { return c.rc_mode_unlock == std::vector<int>{0, 8, 4, 12}; }},
        {"rc_is_level", "\"12|1|2|3|4,word,13|1|2|3\"",
         [](auto& c) { return c.rc_is_level.size() == 1 && c.rc_is_level.at(12) == std::array<float, 4>{1, 2, 3, 4}; }},
        {"rc_is_level", "\"5|1|2|3|4,5|x|6|7|8\"",
         [](auto& c) { return c.rc_is_level.size() == 1 && c.rc_is_level.at(5) == std::array<float, 4>{0, 6, 7, 8}; }},
        {"rc_is_level", "\"\"", [](auto& c) { return c.rc_is_level.empty(); }},
        // Bike overrides come as a JSON text or as the list itself; a field of the wrong kind keeps -1.
        {"motos", "[{\"motoid\":2,\"price\":\"x\",\"speed\":2}]",
         [](auto& c) { return c.motos.size() == 1 && c.motos[0].motoid == 2 && c.motos[0].price == -1 && c.motos[0].speed == 2; }},
        {"motos", "\"[1,{\\\"motoid\\\":4}]\"", [](auto& c) { return c.motos.size() == 1 && c.motos[0].motoid == 4; }},
        {"motos", "\"not json\"", [](auto& c) { return c.motos.empty(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key + " = " + k.value);
        // Each row starts from an empty store; otherwise the first row's cached answer would serve
        // all the others.
        const RemoteConfigData& c = Fresh(Answer(k.key, k.value));
        // A bad value costs only its own key: the answer as a whole still counts as received.
        EXPECT_EQ(RemoteConfigManager::isOperation, 1);
        EXPECT_TRUE(k.holds(c));
    }
}

TEST_F(RemoteConfigTest, TheGroupComesFromTheFirstAnswerAndTheStoredGroupWins) {
    struct Case {
        const char* version;
        std::string letter;
    };
    // The version may be a number or a text. Groups 1 to 4 give b, c, d and f, and 7, outside
    // them, falls back to a.
    for (const Case& k : {Case{"1", "b"}, Case{"\"2\"", "c"}, Case{"3", "d"}, Case{"\"4\"", "f"}, Case{"7", "a"}}) {
        SCOPED_TRACE(k.version);
        Fresh(Answer("version", k.version));
        EXPECT_EQ(RemoteConfigManager::GroupLetter(configs().ykver), k.letter);
    }
    prefs().DeleteAll();
    // With group 3 already stored, an answer carrying version 1 changes neither the group in use
    // nor the stored key.
    prefs().SetInt("yk_version", 3);
    Receive(Answer("version", "1"));
    EXPECT_TRUE(manager().IsGroup3());
    EXPECT_EQ(prefs().GetInt("yk_version"), 3);
}

// The order of the calls is the point: each Receive stands for one start and builds on what the
// earlier ones stored.
TEST_F(RemoteConfigTest, TheFirstUsableAnswerIsCachedAndServesEveryLaterStart) {
    prefs().DeleteAll();
    Receive("");  // offline on the very first start: group 2 is fixed, nothing cached
    EXPECT_FALSE(prefs().HasKey("operation_json"));
    // The empty answer was not cached, so this one still can be. It supplies the values, while its
    // version 1 no longer affects the group.
    Receive("{\"version\":1,\"rc_ad\":0.5}");
    EXPECT_EQ(RemoteConfigManager::isOperation, 1);
    EXPECT_FLOAT_EQ(configs().rc_ad, 0.5f);
    EXPECT_TRUE(manager().IsGroup2()) << "the group never changes";
    // A newer answer does not replace the cached one, so rc_ad stays 0.5 and the 0.9 is ignored.
    Receive("{\"rc_ad\":0.9}");
    EXPECT_FLOAT_EQ(configs().rc_ad, 0.5f);
    EXPECT_TRUE(engine.logs().Contains("本地已有云控"));
    Receive("");  // offline later: the cached text still serves
    EXPECT_EQ(RemoteConfigManager::isOperation, 1);
    EXPECT_FLOAT_EQ(configs().rc_ad, 0.5f);
}

TEST_F(RemoteConfigTest, UnreadableAnswersServeOneStartAndAStoredOneIsMovedAside) {
    // "[1,2]" and "5" are valid JSON but not objects, so they are refused like broken text. None
    // may be cached, or it would block a good answer on a later start.
    for (const char* text : {"not json", "[1,2]", "{\"rc_ad\":", "5"}) {
        SCOPED_TRACE(text);
        Fresh(text);
        EXPECT_EQ(RemoteConfigManager::isOperation, 0);
        EXPECT_FALSE(prefs().HasKey("operation_json"));
        EXPECT_FLOAT_EQ(configs().rc_ad, 0.1f);
    }
    // The brackets are balanced, so the text is well-formed and only its depth of 5000 can be the
    // reason for refusing it.
    std::string deep = std::string(5000, '[') + std::string(5000, ']');
    Fresh("{\"motos\":" + deep + "}");
    EXPECT_EQ(RemoteConfigManager::isOperation, 0) << "nesting far beyond any configuration is refused";

    prefs().DeleteAll();
    // An unreadable cached text must not block the new answer: it is moved to
    // "operation_json_corrupt", and the new text is used and cached in its place.
    prefs().SetString("operation_json", "{broken");
    Receive("{\"rc_ad\":0.3}");
    EXPECT_EQ(prefs().GetString("operation_json_corrupt"), "{broken");
    EXPECT_EQ(prefs().GetString("operation_json"), "{\"rc_ad\":0.3}");
    EXPECT_FLOAT_EQ(configs().rc_ad, 0.3f);
    EXPECT_TRUE(engine.logs().Contains(eng::LogLevel::Error, "operation_json"));
}

TEST_F(RemoteConfigTest, LoadAsksThePlatformAndAnswersTheGroupLetterOnce) {
    prefs().SetInt("yk_version", 4);
    std::vector<std::string> letters;
    manager().Load([&](const std::string& letter) { letters.push_back(letter); });
    EXPECT_TRUE(manager().IsGroup4()) << "the stored group holds while the request runs";
    // The callback comes only after engine time has moved on, so nine seconds are stepped before
    // the letter is checked.
    engine.StepTime(9.0f);
    EXPECT_EQ(letters, std::vector<std::string>{"f"});
    EXPECT_FALSE(RemoteConfigManager::yk_loading);
    // An answer arriving after the callback has been served must not call it again, or the list
    // would hold two letters.
    manager().OnConfigReceived("");
    EXPECT_EQ(letters.size(), 1u) << "the callback is answered once";
}

TEST_F(RemoteConfigTest, CareerOpensInGroupsTwoAndThreeOnlyWhenTheRemoteSwitchAllows) {
    struct Case {
        int group;
        std::vector<int> normal;
        int timeTrail, boss;
        bool open;
    };
    // Groups 1 and 4 are open at any level. In groups 2 and 3 the first value must be 1 and the
    // second is the level needed: group 2 compares the time-trial level, group 3 the boss level.
    // With {1, 5} in group 2, time trial 4 stays closed even at boss 9, and 5 opens. A list
    // without the second value keeps career closed.
    const std::vector<Case> cases = {
        {1, {0, 5}, 0, 0, true},  {4, {0, 5}, 0, 0, true},   {2, {1, 5}, 4, 9, false}, {2, {1, 5}, 5, 0, true},
        {3, {1, 5}, 9, 4, false}, {3, {1, 5}, 0, 5, true},   {2, {0, 0}, 9, 9, false}, {3, {1}, 9, 9, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "group " << k.group << " tt " << k.timeTrail << " boss " << k.boss);
        // Writes straight into the manager's record, so no answer has to be parsed to set up the
        // row.
        manager().configs.ykver = k.group;
        manager().configs.rc_normal = k.normal;
        EXPECT_EQ(manager().IsNormalUnlocked(k.timeTrail, k.boss), k.open);
    }
    // The player's own levels, once the records are loaded.
    manager().configs.ykver = 2;
    manager().configs.rc_normal = {1, 3};
    // Must run before LoadAll: with no player record the level counts as 0, below the required 3,
    // and the call must not fail.
    EXPECT_FALSE(manager().IsNormalUnlocked()) << "no records yet: level 0";
    PlayerDataStore::Instance().LoadAll();
    PlayerDataStore::Instance().DPlayer->currentTimeTrailLevel = 3;
    EXPECT_TRUE(manager().IsNormalUnlocked());
}

// Seeded mutations of a real answer: none may throw, and every record stays usable by its readers.
TEST_F(RemoteConfigTest, TenThousandMutatedAnswersLeaveAUsableRecord) {
    const std::string base = remotesamples::kFullAnswer;
    const std::string tokens[] = {"|", ",", "\"", "{", "}", "[", "]", ":", "-", "1e309", "x", "\\u0000", "null", "999999999999"};
    // The seed is fixed and the raw generator output is used with a remainder, so each run makes
    // the same 10000 texts and a failure can be repeated.
    std::mt19937 rng(20261230);
    const RemoteConfigData defaults;
    for (int n = 0; n < 10000; ++n) {
        std::string text = base;
        int edits = 1 + static_cast<int>(rng() % 6);
        // Erasing can empty the text, and the remainder by its size below would then divide by
        // zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            size_t at = rng() % text.size();
            switch (rng() % 4) {
                // Erases one to eight characters; near the end, erase stops at the end of the
                // text.
                case 0: text.erase(at, 1 + rng() % 8); break;
                case 1: text.insert(at, tokens[rng() % std::size(tokens)]); break;
                // Can be any byte, including a zero or one that is not valid UTF-8, so the parser
                // has to cope with both.
                case 2: text[at] = static_cast<char>(rng() % 256); break;
                default: text[at] = static_cast<char>('0' + rng() % 10); break;
            }
        }
        // Without this the first usable answer would stay cached and the later texts would not be
        // parsed at all.
        prefs().DeleteAll();
        engine.logs().Clear();
        ASSERT_NO_THROW(Receive(text)) << text;
        const RemoteConfigData& c = configs();
        // Whatever happened to the text, the group in use and the stored one must agree.
        ASSERT_EQ(prefs().GetInt("yk_version", -1), c.ykver) << text;
        // Readers take list elements by position, so a damaged list may be longer than its default
        // but not shorter.
        ASSERT_GE(c.rc_crash.size(), defaults.rc_crash.size()) << text;
        ASSERT_GE(c.rc_is_curved.size(), defaults.rc_is_curved.size()) << text;
        ASSERT_GE(c.rc_is_purchase.size(), defaults.rc_is_purchase.size()) << text;
        ASSERT_GE(c.rc_normal.size(), defaults.rc_normal.size()) << text;
        ASSERT_GE(c.rc_policespeed.size(), defaults.rc_policespeed.size()) << text;
        // This list keeps the length it was sent with, so it is only required not to be empty.
        ASSERT_FALSE(c.rc_mode_unlock.empty()) << text;
        // The token 1e309 is beyond a double's range and could turn into infinity, which must not
        // reach these values.
        ASSERT_TRUE(std::isfinite(c.rc_ad) && std::isfinite(c.rc_load_t) && std::isfinite(c.rc_speed)) << text;
        // An answer is cached exactly when it was accepted: a refused text must leave no key, and
        // an accepted one must leave it.
        ASSERT_EQ(prefs().HasKey("operation_json"), RemoteConfigManager::isOperation == 1) << text;
    }
}

}  // namespace
