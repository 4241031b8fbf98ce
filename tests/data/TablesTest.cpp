// Table and configuration readers: typed columns, bad cells, lookups by id, and the holder.

#include "data/AtlasSoConfig.h"
#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/Materials_SO.h"
#include "data/Prefabs_SO.h"
#include "data/NoviceGuide_SO.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// GoogleTest builds a new fixture for each test, so each one gets its own engine, and the log
// counts below refer to that test's work.
class TablesTest : public ::testing::Test {
protected:
    test::TestEngine engine;
};

TEST_F(TablesTest, CellsOfTheWrongTypeKeepTheirDefaultAndNameFileRowAndColumn) {
    struct Case {
        const char* cell;
        bool kept;  // the default survives
    };
    // Each case is the "weight" column of one row (an int column).
    const Case cases[] = {
        {"7", false}, {"7.0", false}, {"7.5", true}, {"\"7\"", true}, {"true", true},
        {"[7]", true}, {"null", true}, {"1e300", true}, {"-2147483649", true}, {"2147483647", false},
    };
    for (const Case& c : cases) {
        // Without this, an error logged for an earlier cell could satisfy or spoil the log checks
        // of the next one.
        engine.logs().Clear();
        json rows = json::parse(std::string(R"([{"id": 4, "type": 2, "weight": )") + c.cell + "}]");
        auto table = TableFromJson<BuffExcelData>(rows, "BuffExcelData.json");
        ASSERT_EQ(table->items.size(), 1u) << c.cell;
        const BuffExcelItem& row = table->items[0];
        // The neighbouring column must still be read: a bad cell costs its own value, not the row.
        EXPECT_EQ(row.type, 2) << c.cell;
        if (c.kept) {
            EXPECT_EQ(row.weight, 0) << c.cell;
            EXPECT_TRUE(engine.logs().Contains(eng::LogLevel::Error, "BuffExcelData.json: row 0 (id 4) \"weight\"")) << c.cell;
        } else {
            // The accepted cells are 7, 7.0 and 2147483647, the largest int. None is 0, so a value
            // other than 0 proves that the cell was read.
            EXPECT_NE(row.weight, 0) << c.cell;
            EXPECT_FALSE(engine.logs().Contains(eng::LogLevel::Error, "weight")) << c.cell;
        }
    }
}

TEST_F(TablesTest, ColumnsOfEveryKindRead) {
    json rows = json::parse(R"([{"id": 0, "namer": "Bike", "defaultPixel": [0.25, 0.75], "isTwoWay": 1,
        "storeMax": 3, "tier": 2.0}])");
    auto motors = TableFromJson<MotorPropertiesExcelData>(rows, "m");
    ASSERT_EQ(motors->Count(), 1);
    EXPECT_EQ(motors->items[0].namer, "Bike");
    EXPECT_EQ(motors->items[0].defaultPixel, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_FLOAT_EQ(motors->items[0].storeMax, 3);
    // The file has 2.0, which an int column accepts because nothing is lost.
    EXPECT_EQ(motors->items[0].tier, 2);

    auto levels = TableFromJson<CareerLevel_eExcelData>(
        json::parse(R"([{"id": 3, "isTwoWay": 1, "aiCar": [1, 2.0, 3], "roads": [1, "x"]}])"), "c");
    ASSERT_EQ(levels->Count(), 1);
    // A bool column takes the number 1 as true. The reverse does not hold: the cases above refuse
    // true in an int column.
    EXPECT_TRUE(levels->items[0].isTwoWay);
    EXPECT_EQ(levels->items[0].aiCar, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(levels->items[0].roads.empty()) << "a list with a bad entry keeps the default list";

    auto lots = TableFromJson<TerrainLotExcelData>(json::parse(R"([{"id": 100, "innerRoadsStr": ["a", "b"]}])"), "t");
    EXPECT_EQ(lots->items[0].innerRoadsStr, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TablesTest, RowsWithoutAnIdAreSkippedAndDuplicateIdsAnswerTheFirst) {
    json rows = json::parse(R"([{"id": 1, "img": "a"}, {"img": "no id"}, 5, {"id": "2", "img": "text id"},
                                {"id": 1, "img": "b"}, {"id": 2, "img": "c"}])");
    auto decals = TableFromJson<MotoDecalsExcelData>(rows, "MotoDecalsExcelData.json");
    // Of the six entries, three are skipped: the one without an id, the bare 5, and the one whose
    // id is the text "2". Both rows with id 1 stay in the table, so Count can exceed the number of
    // ids that GetById can answer.
    EXPECT_EQ(decals->Count(), 3);
    ASSERT_NE(decals->GetById(1), nullptr);
    EXPECT_EQ(decals->GetById(1)->img, "a");
    // The row with the text id comes earlier in the file but was never taken in, so "c" answers
    // for 2.
    EXPECT_EQ(decals->GetById(2)->img, "c");
    EXPECT_EQ(decals->GetById(9), nullptr);
    EXPECT_EQ(engine.logs().Count("has no whole-number \"id\""), 3u);

    auto notArray = TableFromJson<MotoDecalsExcelData>(json::parse(R"({"id": 1})"), "x");
    // Input that is not a list gives an empty table, not null, so callers can still look up ids in
    // it.
    EXPECT_EQ(notArray->Count(), 0);
    EXPECT_EQ(notArray->GetById(1), nullptr);
}

TEST_F(TablesTest, ConfigAssetsKeepConstructorDefaultsForAbsentOrBadMembers) {
    auto c = ComConstant::FromJson(json::parse(R"({"rewardCoin": 100, "upMoto_ratio": "fast", "speedUnit": "Mph",
        "multilingualType": 9})"), "ComConstant.json");
    // One good member beside two bad ones: "fast" leaves the ratio at 5 and 9 names no language,
    // so US stays, while rewardCoin and speedUnit are still taken.
    EXPECT_EQ(c->rewardCoin, 100);
    EXPECT_FLOAT_EQ(c->upMoto_ratio, 5);
    EXPECT_EQ(c->speedUnit, SpeedUnit::Mph);
    EXPECT_EQ(c->multilingualType, LanguageCode::US);
    EXPECT_FLOAT_EQ(c->overtakeY, -3.5f);
    EXPECT_TRUE(c->isLog);
    EXPECT_TRUE(engine.logs().Contains("ComConstant.json: \"upMoto_ratio\""));
    EXPECT_TRUE(engine.logs().Contains("\"multilingualType\" should be one of US, BR, TR, ES, IN"));

    auto w = Weathers_SO::FromJson(json::parse(R"({"NoonWathers": [{"weatherName": "calm", "fogColor": "#FF8000",
        "ambientColor": [0.5, 0.5, 0.5]}, 3, {"lensFlarePosition": [1, 2]}]})"), "Weathers_SO.json");
    // The bare 3 is dropped, so the third entry of the file ends up at index 1. The log line
    // checked below still says NoonWathers[2], the position in the file.
    ASSERT_EQ(w->NoonWathers.size(), 2u);
    EXPECT_EQ(w->NoonWathers[0].weatherType, 1);
    // The green part is hex 80, which is 128 of 255, or about 0.502.
    EXPECT_NEAR(w->NoonWathers[0].fogColor.g, 128 / 255.0f, 1e-6);
    // Three numbers are enough for a colour; alpha is then 1.
    EXPECT_EQ(w->NoonWathers[0].ambientColor, eng::Color(0.5f, 0.5f, 0.5f, 1));
    // Two numbers do not make a position, so the whole default stays instead of a mix of new x and
    // y with the old z.
    EXPECT_EQ(w->NoonWathers[1].lensFlarePosition, eng::Vec3(23, 26, 70));
    EXPECT_TRUE(engine.logs().Contains("NoonWathers[2] \"lensFlarePosition\""));
}

TEST_F(TablesTest, PoliceSpeedIndexKeepsTheFirstEntryOfADay) {
    auto g = GameTotal_SO::FromJson(json::parse(R"({"policeSpeedConfigs": [
        {"policeSpeed_day": 1, "policeSpeed": 60}, {"policeSpeed_day": 3, "policeSpeed": 70},
        {"policeSpeed_day": 3, "policeSpeed": 80}, {"policeSpeed_day": 2, "policeSpeed": 90}]})"), "g");
    g->BuildPoliceSpeedIndex();
    // The values are positions in policeSpeedConfigs, not speeds. Day 3 appears at positions 1 and
    // 2 and keeps 1, which is speed 70; day 2 points to 3. Reordering the list afterwards would
    // call for building the index again.
    EXPECT_EQ(g->policeSpeedDic, (std::map<int, int>{{1, 0}, {2, 3}, {3, 1}}));
}

TEST_F(TablesTest, GuideStepsAreFoundByStepValueNotPosition) {
    auto guide = NoviceGuide_SO::FromJson(json::parse(R"({"tutorialSteps": [
        {"describe": "b", "gStep": {"setpIndex": "Step10", "guideType": "Circle", "targetName": "pauseBtn"}},
        {"describe": "a", "gStep": {"setpIndex": 0, "fingerPosType": 4, "isForce": true}},
        {"describe": "c", "gStep": {"setpIndex": 99}}]})"), "NoviceGuide_SO.json");
    ASSERT_EQ(guide->tutorialSteps.size(), 3u);
    // This step comes first in the file and is written by name, while the next one uses a number;
    // both forms are accepted.
    const GuideStep* last = guide->GetStep(GuideStepId::Step10);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->targetName, "pauseBtn");
    EXPECT_EQ(last->guideType, GuideType::Circle);
    // Step value 0 is not GuideStepId::Step0, whose value is -1. The entry found here is the
    // second in the list.
    ASSERT_NE(guide->GetStep(0), nullptr);
    EXPECT_EQ(guide->GetStep(0)->fingerPosType, FingerPosType::Top_Left);
    EXPECT_TRUE(guide->GetStep(0)->isForce);
    // An unknown step value keeps Step0, so the third entry answers for -1.
    EXPECT_EQ(guide->GetStep(GuideStepId::Step0), &guide->tutorialSteps[2].gStep);
    EXPECT_EQ(guide->GetStep(5), nullptr);
}

TEST_F(TablesTest, CoreConfigNeedsEveryMemberToLoad) {
    std::string error;
    auto config = engine.engine().Assets().LoadNow<CoreSoConfig>(CoreSoConfig::kAddress, &error);
    ASSERT_NE(config, nullptr) << error;
    EXPECT_NE(config->gameTotal_SO, nullptr);
    EXPECT_NE(config->soundsConfig, nullptr);
    EXPECT_NE(config->buffExcelData, nullptr);
    EXPECT_NE(config->multilingualExcelData, nullptr);

    json j = json::parse(R"({"gameTotal_SO": "config/SORes/GameTotal_SO", "soundsConfig": "config/SoundList",
        "weathers_SO": "config/SORes/Nowhere"})");
    // The same string is handed to each call, so it is emptied first; otherwise an old message
    // could pass for the new one.
    error.clear();
    // One member whose asset cannot be found is enough to refuse the whole configuration, and the
    // error names both the member and the address.
    EXPECT_EQ(CoreSoConfig::FromJson(j, "CoreSoConfig.json", error), nullptr);
    EXPECT_NE(error.find("\"weathers_SO\": no such asset 'config/SORes/Nowhere'"), std::string::npos) << error;
    error.clear();
    EXPECT_EQ(CoreSoConfig::FromJson(json::array(), "CoreSoConfig.json", error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(TablesTest, AtlasConfigLoadsEveryNamedAtlasOrFails) {
    std::string error;
    auto atlases = engine.engine().Assets().LoadNow<AtlasSoConfig>(AtlasSoConfig::kAddress, &error);
    ASSERT_NE(atlases, nullptr) << error;
    ASSERT_NE(atlases->motoAtlas, nullptr);
    auto motos = engine.engine().Assets().LoadNow<MotorPropertiesExcelData>(MotorPropertiesExcelData::kAddress);
    ASSERT_NE(motos, nullptr);
    // Ties two shipped files together: each bike row must name a sprite that the atlas has, so a
    // row added without its picture fails here.
    for (const auto& bike : motos->items) EXPECT_NE(atlases->motoAtlas->Find(bike.template_2), nullptr) << bike.template_2;

    error.clear();
    // The first atlas does not save the result. Unlike the prefab list, which keeps empty places,
    // one missing atlas refuses the whole configuration, and the error gives its index.
    EXPECT_EQ(AtlasSoConfig::FromJson(json::parse(R"({"atlas": ["atlas/MotoAtlas", "atlas/None"]})"), "AtlasSoConfig.json", error),
              nullptr);
    EXPECT_NE(error.find("\"atlas[1]\": no such asset 'atlas/None'"), std::string::npos) << error;
}

TEST_F(TablesTest, PrefabsAreFoundByTheirRootNameSkippingEmptyEntries) {
    auto prefabs = Prefabs_SO::FromJson(json::parse(R"({"templates": ["prefabs/Nowhere", 7]})"), "TrafficCarPrefabs_SO.json");
    ASSERT_EQ(prefabs->templates.size(), 2u) << "entries that did not load stay, empty, in their places";
    EXPECT_EQ(prefabs->templates[0], nullptr);
    EXPECT_TRUE(engine.logs().Contains("TrafficCarPrefabs_SO.json: templates[0]"));
    // Lookup goes by the name in the root, so a template with nothing else is enough for these
    // checks.
    auto make = [](const char* name) {
        auto t = std::make_shared<eng::Template>();
        t->root = {{"name", name}};
        return t;
    };
    auto first = make("Car_Sedan"), second = make("Car_Sedan");
    prefabs->templates = {nullptr, make("Car_Bus"), first, second};
    // Both sedans have the same name, so comparing pointers shows that the earlier one wins. The
    // empty entry at the front has to be passed over to get there.
    EXPECT_EQ(prefabs->FindByName("Car_Sedan"), first);
    EXPECT_EQ(prefabs->FindByName("Car_Semi"), nullptr);
    // A list with no entries answers null as well.
    EXPECT_EQ(Prefabs_SO().FindByName("Car_Bus"), nullptr);
}

TEST_F(TablesTest, InitComConstantLoadsOnceThenAnswersAtOnce) {
    int first = 0, second = 0;
    M_Excel::InitComConstant([&] { ++first; });
    EXPECT_EQ(first, 0) << "the load completes on a later frame";
    // The callback holds a reference to a local counter, so the load has to finish before the test
    // ends.
    ASSERT_TRUE(engine.StepUntil([&] { return first == 1; }, 10));
    ASSERT_NE(M_Excel::comConstant, nullptr);
    EXPECT_TRUE(engine.logs().Contains("InitComConstant===end"));
    auto loaded = M_Excel::comConstant;
    M_Excel::InitComConstant([&] { ++second; });
    // No step lies between the call and this check: once the constants are loaded, the callback
    // runs before InitComConstant returns. Callers must cope with both timings.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(M_Excel::comConstant, loaded);
    EXPECT_EQ(engine.logs().Count("InitComConstant===end"), 1u);
}

TEST_F(TablesTest, GuideConfigLoadsAfreshEachCallAndHandsBackTheOldReference) {
    M_Excel::InitGuideConfig();
    engine.Step(2);
    auto first = M_Excel::noviceGuide_SO;
    ASSERT_NE(first, nullptr);
    M_Excel::InitGuideConfig();
    engine.Step(2);
    ASSERT_NE(M_Excel::noviceGuide_SO, nullptr);
    EXPECT_NE(M_Excel::noviceGuide_SO, first);
    // Two loads took two references, so a count of 1 shows that the second call gave the first one
    // back. Otherwise the count would grow with each call.
    EXPECT_EQ(engine.engine().Assets().RefCount(NoviceGuide_SO::kAddress, typeid(NoviceGuide_SO)), 1);
}

TEST_F(TablesTest, AFailedLoadStoresNothingAndCallsNobody) {
    // No such template list under this address: the loader logs, the holder stays empty.
    bool called = false;
    // This has to come before InitMaterialConfig, which asks the asset store for the list.
    engine.engine().Assets().RegisterLoader<Materials_SO>({".missing"}, &Materials_SO::Load);
    M_Excel::InitMaterialConfig([&] { called = true; });
    engine.Step(3);
    // The callback reports success only, so code that waits for it hears nothing when a load
    // fails.
    EXPECT_FALSE(called);
    EXPECT_EQ(M_Excel::materials_SO, nullptr);
}

}  // namespace
