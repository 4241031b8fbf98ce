/*
 * Checks how a language code is chosen from the region, the system language or an override, and
 * how texts then follow that code. A code reaches TextTable through LanguageManager, by
 * ReadDeviceCountry or Init, and lookups answer for it. The manager, the text table and the device
 * settings are shared static state, so tests that need known rows install Table() before calling
 * Init. The last test carries the code on to FixedMult components, which refresh on a broadcast
 * event.
 */
#include "CoreUiFixture.h"

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/FixedMult.h"
#include "core/TextTable.h"
#include "data/MultilingualExcelData.h"
#include "engine/asset/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

class LanguageTest : public CoreUiTest {
protected:
    // Each column of the atlasTag row holds its own code, so the tag shows which column was read.
    // The last two rows are irregular: one repeats the key hello, the other has no key at all.
    static std::shared_ptr<MultilingualExcelData> Table() {
        return MultilingualExcelData::FromJson(nlohmann::json::parse(R"([
            {"id": 1, "dic_key": "atlasTag", "cn_value": "cn", "us_value": "us", "br_value": "br", "tr_value": "tr",
             "es_value": "es", "in_value": "in"},
            {"id": 2, "dic_key": "hello", "cn_value": "ni hao", "us_value": "Hello", "br_value": "Olá",
             "tr_value": "Merhaba", "es_value": "Hola", "in_value": "Halo"},
            {"id": 3, "dic_key": "hello", "us_value": "repeated"},
            {"id": 4, "us_value": "no key"}
        ])"),
                                               "test");
    }
    LanguageManager& languages() { return LanguageManager::Instance(); }
};

// The region is matched without regard to case, as br gives BR. The first rule that fits either
// input wins, and input that fits none ends at US. Both id and in, the newer and older codes for
// Indonesian, give IN.
TEST(LanguageChoice, FirstMatchOfRegionOrSystemLanguageWins) {
    struct Case {
        const char* region;
        const char* language;
        const char* code;
    } cases[] = {
        {"BR", "en", "BR"}, {"br", "en", "BR"}, {"US", "pt", "BR"}, {"US", "es", "ES"}, {"ES", "en", "ES"},
        {"TR", "en", "TR"}, {"US", "tr", "TR"}, {"IN", "en", "IN"}, {"US", "id", "IN"}, {"US", "in", "IN"},
        {"US", "en", "US"}, {"GB", "fr", "US"}, {"", "", "US"},
        {"BR", "es", "BR"},  // region BR matches the first rule before Spanish does
        {"ES", "tr", "TR"},  // Turkish comes before the region ES
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageManager::PickLanguage(c.region, c.language), c.code) << c.region << " / " << c.language;
}

TEST_F(LanguageTest, TheDeviceCountryAndLanguageChooseTheTexts) {
    eng::SystemInfo::SetCountry("BR");
    eng::SystemInfo::SetLanguage("en");
    languages().ReadDeviceCountry();  // the shipped table
    EXPECT_TRUE(te.logs().Contains("地区=====BR"));
    EXPECT_EQ(languages().currentCode(), "BR");
    EXPECT_EQ(TextTable::GetLanguage(), "BR");
    EXPECT_EQ(LanguageManager::atlasTag, "br");

    // The bridge says TR while the system region is US, so the two sources can be told apart:
    // deviceCountry reports the bridge, and the code comes from US with es, which gives ES.
    LanguageManager::deviceCountrySource = [] { return std::string("TR"); };
    eng::SystemInfo::SetCountry("US");
    eng::SystemInfo::SetLanguage("es");
    languages().ReadDeviceCountry();
    EXPECT_EQ(languages().deviceCountry(), "TR") << "a bound bridge answers the country";
    EXPECT_EQ(languages().currentCode(), "ES") << "the language still follows the region and system language";
    EXPECT_EQ(LanguageManager::atlasTag, "es");
}

TEST_F(LanguageTest, ACommandLineCodeOverridesTheDevice) {
    EXPECT_EQ(LanguageManager::KnownCode("tr"), "TR");
    EXPECT_EQ(LanguageManager::KnownCode("IN"), "IN");
    EXPECT_EQ(LanguageManager::KnownCode("cn"), "") << "the source column is not a player language";
    EXPECT_EQ(LanguageManager::KnownCode("en"), "");

    eng::SystemInfo::SetCountry("BR");
    eng::SystemInfo::SetLanguage("pt");
    // BR with pt would choose BR by itself, so ES below can only come from the override. The
    // device country is still recorded as BR.
    LanguageManager::languageOverride = "ES";
    languages().ReadDeviceCountry();
    // The override is static and would carry into later tests if it stayed set. The code already
    // chosen outlives it.
    LanguageManager::languageOverride.clear();
    EXPECT_EQ(languages().deviceCountry(), "BR");
    EXPECT_EQ(languages().currentCode(), "ES");
    EXPECT_EQ(LanguageManager::atlasTag, "es");
}

TEST_F(LanguageTest, TextsOfTheCurrentLanguageAndTheMissingKeyForm) {
    languages().SetMultilingualTable(Table());
    languages().Init("TR");
    EXPECT_EQ(languages().GetText("hello"), "Merhaba") << "the first row of a repeated key is kept";
    EXPECT_EQ(languages().GetText("missing"), "missing  [TR] No text defined !");
    EXPECT_TRUE(te.logs().Contains("no \"dic_key\""));

    // The count is taken after Init, so it already includes the build for TR and the checks below
    // measure only what follows.
    const uint32_t rebuilds = TextTable::RebuildCount();
    TextTable::SetLanguage("TR");
    EXPECT_EQ(TextTable::RebuildCount(), rebuilds) << "the current code does not rebuild";
    languages().Init("ES");
    EXPECT_EQ(languages().GetText("hello"), "Hola");
    EXPECT_EQ(TextTable::RebuildCount(), rebuilds + 1);
}

TEST_F(LanguageTest, ANewTableIsReadEvenForTheSameLanguage) {
    // Leaves US as the current code with no rows behind it. When the table arrives, Init is given
    // that same code, so a shortcut for an unchanged language must not skip the read.
    TextTable::SetTable(nullptr);
    TextTable::SetLanguage("US");
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Error, "没有多语言数据!!!"));
    EXPECT_EQ(TextTable::GetText("hello"), "hello  [US] No text defined !");

    languages().SetMultilingualTable(Table());
    languages().Init("US");
    EXPECT_EQ(languages().GetText("hello"), "Hello");
    EXPECT_EQ(LanguageManager::atlasTag, "us");
}

TEST_F(LanguageTest, UnsupportedCodesGiveNoTexts) {
    languages().SetMultilingualTable(Table());
    // The rows do have a cn_value, yet CN is refused with a warning and lookups return the
    // missing-key form.
    languages().Init("CN");
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Warning, "中文TODO====暂不支持!CN"));
    EXPECT_EQ(languages().GetText("hello"), "hello  [CN] No text defined !");
    EXPECT_EQ(LanguageManager::atlasTag, "us") << "a table without the tag keeps the old one";

    // An unknown code differs from CN: its log line appears exactly once, and a lookup gives an
    // empty string instead of the missing-key form.
    languages().Init("XX");
    EXPECT_EQ(te.logs().Count("缺== XX"), 1u);
    EXPECT_EQ(languages().GetText("hello"), "");
}

TEST_F(LanguageTest, FixedMultShowsTheObjectOfTheLanguageAndTheTextOfItsKey) {
    languages().SetMultilingualTable(Table());
    languages().Init("BR");

    // As a screen template would place them.
    eng::GameObject* holder = eng::InstantiateNode(nlohmann::json::parse(R"({
        "name": "flags", "rect": {},
        "components": [{"type": "FixedMult", "multiType": "Obj", "objs": ["US", "BR"],
                        "picRatioSize": {"isNativeSize": false, "isRatioSize": true, "h_w": "W", "fixedValue": 64}}],
        "children": [{"name": "US", "rect": {}}, {"name": "BR", "active": false, "rect": {}},
                     {"name": "label", "rect": {},
                      "components": [{"type": "Text"}, {"type": "FixedMult", "multiType": 1, "multiName": "hello"}]}]
    })"),
                                                   "flags", nullptr, nullptr);
    ASSERT_NE(holder, nullptr);
    // US starts active and BR inactive, the reverse of what the code BR needs, so both must change
    // in the first step. The template also gives multiType once as a name and once as a number.
    eng::GameObject* us = &holder->transform().Find("US")->gameObject();
    eng::GameObject* br = &holder->transform().Find("BR")->gameObject();
    eng::Text* text = holder->transform().Find("label")->gameObject().GetComponent<eng::Text>();
    EXPECT_EQ(holder->GetComponent<FixedMult>()->picRatioSize.h_w, "W");

    te.Step();
    EXPECT_FALSE(us->activeSelf());
    EXPECT_TRUE(br->activeSelf());
    EXPECT_EQ(text->text(), "Olá");

    // No engine step follows the broadcast, so the components must have updated by the time
    // Broadcast returns.
    languages().Init("US");
    EventBus::Instance().Broadcast(Events::RestMultilingual);
    EXPECT_TRUE(us->activeSelf());
    EXPECT_FALSE(br->activeSelf());
    EXPECT_EQ(text->text(), "Hello");
}

}  // namespace
