// The application settings asset and the overseas-edition test.

#include "PlatformFixture.h"

#include "platform/CommonTool.h"

#include "engine/core/Engine.h"

#include <fstream>

using namespace Vorlix;

namespace {

class AppConfigTest : public platformtest::PlatformFixture {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of its statement and the
    // loader can read the file as soon as the path is returned. An existing file of that name is
    // overwritten.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::path file = dataFolder / name;
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(AppConfigTest, ShippedAssetIsTheDesktopEditionWithEmptySecrets) {
    auto asset = AppConfigAsset::Load(std::filesystem::path(LANESPLIT_ASSET_DIR) / "config/AppConfig.json");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->CHANNEL, AppChannel::Android);
    EXPECT_EQ(asset->VERSION, "1.0.0");
    EXPECT_EQ(asset->BUILD_TYPE, BuildType::Release);
    EXPECT_EQ(asset->BUILD_DATE_TIME, "230830");
    for (const std::string* secret : {&asset->KUAISHOU_GE_ACCESS_TOKEN, &asset->BYTE_DANCE_GE_ACCESS_TOKEN, &asset->BYTE_DANCE_GE_AES_KEY,
                                      &asset->HUAWEI_KUAIGAME_GE_ACCESS_TOKEN, &asset->BILIBILI_GE_ACCESS_TOKEN, &asset->WX_GE_ACCESS_TOKEN})
        EXPECT_TRUE(secret->empty());
    // Bad and unknown keys are logged by name, so a silent load shows that the asset and the class
    // agree on their fields.
    EXPECT_FALSE(logs().Contains("AppConfig")) << "every shipped key is known and well formed";
}

TEST_F(AppConfigTest, BadFieldsKeepTheirDefaultsAndAreNamed) {
    // One key for each outcome: 11 is a valid channel, a number stands where text is due, a text
    // stands for the build type, and the last key isn't known at all.
    auto asset = AppConfigAsset::Load(Write("a.json", R"({"CHANNEL": 11, "VERSION": 2, "BUILD_TYPE": "beta", "SPARE": 1})"));
    // Wrong fields don't fail the load; each is dealt with alone, so the good channel value still
    // arrives.
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->CHANNEL, AppChannel::GooglePlay);
    EXPECT_EQ(asset->VERSION, "1.0.0");
    EXPECT_EQ(asset->BUILD_TYPE, BuildType::Release);
    EXPECT_TRUE(logs().Contains(eng::LogLevel::Error, "VERSION: expected text"));
    EXPECT_TRUE(logs().Contains(eng::LogLevel::Warning, "unknown setting SPARE"));

    std::string error;
    // Valid JSON, but a list at the top has no keys to read, so the load is refused as a whole.
    EXPECT_FALSE(AppConfigAsset::Load(Write("b.json", "[1]"), &error));
    EXPECT_EQ(error, "not a JSON object");
    EXPECT_FALSE(AppConfigAsset::Load(dataFolder / "missing.json", &error));
}

// Malformed settings files: unreadable ones fail the load with the file and key named (the
// defaults are then used), out-of-range or unknown values keep their defaults or are named.
TEST_F(AppConfigTest, MalformedSettingsFilesAreRefusedOrNamed) {
    struct Case {
        std::string text;
        // Also picks where the message is looked for, as a file that loads leaves the error text
        // unused.
        bool loads;
        const char* message;  // in the error of a failed load, else in the log
    };
    // The first three rows fail the whole file: 1e400 is beyond the range of a double, the lists
    // go too deep, and a trailing comma isn't JSON. The other three load. 4294967301 is 2^32 + 5,
    // which would turn into 5 if it were cut to 32 bits, so it has to be reported by key.
    const Case cases[] = {
        {R"({"CHANNEL": 1, "SPARE": 1e400})", false, "key 'SPARE': number 1e400 is out of range"},
        {R"({"CHANNEL": )" + std::string(5000, '[') + std::string(5000, ']') + R"(, "VERSION": "2"})", false,
         "nested deeper than 512 levels"},
        {R"({"CHANNEL": 1,})", false, "malformed JSON"},
        {R"({"WX_GE_VERSION": 4294967301})", true, "WX_GE_VERSION"},
        {R"({"CHANNEL": 99})", true, "CHANNEL 99 is outside the channel enumeration"},
        {R"({"CHANNEL": -3})", true, "CHANNEL -3 is outside the channel enumeration"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Cut to 60 characters, because one of the texts is over 10000 long.
        SCOPED_TRACE(c.text.substr(0, 60));
        // Without this a line from an earlier row could satisfy the check of a later one.
        logs().Clear();
        std::string error;
        auto asset = AppConfigAsset::Load(Write("m" + std::to_string(n++) + ".json", c.text), &error);
        ASSERT_EQ(asset.has_value(), c.loads) << error;
        if (c.loads)
            EXPECT_TRUE(logs().Contains(c.message));
        else
            EXPECT_NE(error.find(c.message), std::string::npos) << error.substr(0, 200);
    }
}

TEST_F(AppConfigTest, MissingAssetIsOneStartUpErrorAndTheDefaults) {
    // The fixture's engine has to be gone before another one is built below.
    engine.reset();
    eng::EngineConfig config;
    config.assetRoot = dataFolder;  // holds no config/AppConfig.json
    // Created before the engine, so that it also catches lines written during start-up.
    eng::MemoryLogSink sink;
    eng::Engine bare(std::move(config));
    // Drops any settings already held, so the reads below have to fall back on the defaults.
    AppConfigAsset::SetInstance(std::nullopt);
    EXPECT_EQ(AppConfig::CHANNEL(), AppChannel::Android);
    EXPECT_EQ(AppConfig::VERSION(), "1.0.0");
    // Two settings were read, yet the failure may be logged only once.
    EXPECT_EQ(sink.Count("could not be read"), 1u);
}

TEST_F(AppConfigTest, OverseasEditions) {
    // 11 answers without asking the channel; 1 asks it (the default channel answers -1).
    UseChannel(AppChannel::GooglePlay);
    // The answer is ignored on purpose. What counts is that the call creates no facade, as the
    // next line checks.
    CommonTool::IsSeaApp();
    EXPECT_FALSE(VorlixSdk::HasInstance());
    struct Case {
        AppChannel channel;
        bool sea;
    };
    for (Case c : {Case{AppChannel::GooglePlay, true}, Case{AppChannel::Overseas, true}, Case{AppChannel::GooglePlay2, true},
                   Case{AppChannel::Android, false}, Case{AppChannel::Android2, false}, Case{AppChannel::IOS, false},
                   Case{AppChannel::Unknown, false}}) {
        // Set anew for each row, so no answer can depend on the row before.
        UseChannel(c.channel);
        EXPECT_EQ(CommonTool::IsSeaApp(), c.sea) << EnumName(c.channel);
    }
}

// A value nested thousands deep before the next key used to overflow the stack while reading.
TEST_F(AppConfigTest, DeeplyNestedAssetIsRefusedWithOneLine) {
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    std::string error;
    // The known key stands after the deep value, so the reader would have to get past the nesting
    // to reach it.
    EXPECT_FALSE(AppConfigAsset::Load(Write("deep.json", R"({"SPARE":)" + deep + R"(,"CHANNEL":11})"), &error));
    EXPECT_NE(error.find("deep.json"), std::string::npos) << error;
    EXPECT_NE(error.find("nested deeper than 512 levels"), std::string::npos) << error;
    // 500 lists inside one object make 501 levels, still under the limit of 512, so an unknown key
    // with a deep value is accepted.
    EXPECT_TRUE(AppConfigAsset::Load(Write("fine.json", R"({"SPARE":)" + std::string(500, '[') + std::string(500, ']') + "}")));
}

TEST_F(AppConfigTest, UnknownChannelValuesAreNamedByNumber) {
    EXPECT_EQ(EnumName(AppChannel(11)), "GooglePlay");
    // A value with no name is given as its number, so a message about it still says something.
    EXPECT_EQ(EnumName(AppChannel(99)), "99");
}

}  // namespace
