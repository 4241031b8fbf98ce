// Career levels from the tables (the loop past the end, the timer cut, the remote overrides),
// the generator of test group 1 with its adaptive counters, and the motorbike table.

#include "data/CareerLevelFactory.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/MotorTable.h"
#include "data/RemoteConfigManager.h"
#include "DataFixture.h"
#include "gameplay/run/GameStateData.h"

namespace {

using nlohmann::json;

class CareerLevelTest : public DataFixture {
protected:
    // Saved data is reset and loaded before the tables go in. Tests then change the store and the
    // remote settings directly, before asking the factory for a level.
    CareerLevelTest() {
        Fresh();
        store().LoadAll();
        config = std::make_shared<CoreSoConfig>();
        // 100 rows; a row's distance is its id, so the row a level reads is plain to see.
        json rows = json::array();
        // The timer tells which table a level came from: 90 for the two tables built first, 120
        // for the _e table and 100 for the new one. The fraction in leadTime shows that it is cut
        // to 15.
        for (int i = 0; i < 100; ++i) rows.push_back({{"id", i}, {"taskDis", i}, {"timerCount", 90}, {"leadTime", 15.7}});
        config->careerLevel_1ExcelData = TableFromJson<CareerLevel_1ExcelData>(rows, "c1");
        config->careerLevelExcelData = TableFromJson<CareerLevelExcelData>(rows, "c");
        for (auto& r : rows) r["timerCount"] = 120;
        config->careerLevel_eExcelData = TableFromJson<CareerLevel_eExcelData>(rows, "ce");
        for (auto& r : rows) r["timerCount"] = 100;
        config->careerLevelnewExcelData = TableFromJson<CareerLevelnewExcelData>(rows, "cn");
        // Bikes 0, 1 and 3 are tier 1 and bike 2 is tier 3, which the purchase test relies on.
        // Bike 3 names difficulty template 22999, which the template table below does not hold.
        config->motorPropertiesExcelData = TableFromJson<MotorPropertiesExcelData>(json::parse(R"([
            {"id": 0, "namer": "Base", "tier": 1, "baseLevelTime": 61, "levelTimeIncrease": 0, "levelTimeMax": 200,
             "levelTimeTemplate": 21000, "usedLevel": 50, "baseDifficultly": 1, "baseSpeed": 40, "difficultlyTemplate": 22000},
            {"id": 1, "namer": "Low", "tier": 1}, {"id": 2, "namer": "High", "tier": 3},
            {"id": 3, "namer": "NoTemplate", "tier": 1, "baseLevelTime": 60, "levelTimeMax": 200, "usedLevel": 50,
             "baseDifficultly": 1, "baseSpeed": 40, "difficultlyTemplate": 22999}])"), "m");
        // Holds bike 0 alone, under another name, so a read from this table can be told from a
        // read of the full one.
        config->motorProperties_eExcelData = TableFromJson<MotorProperties_eExcelData>(
            json::parse(R"([{"id": 0, "namer": "Easy"}])"), "me");
        config->templateExcelData = TableFromJson<TemplateExcelData>(json::parse(R"([
            {"id": 20001, "value": [1, 1]}, {"id": 20002, "value": [0.5, 0.5]}, {"id": 21000, "value": [0.5, 0.5]},
            {"id": 22000, "value": [1.0, 1.5]},
            {"id": 30001, "value": [2]}, {"id": 30002, "value": [1]}, {"id": 30003, "value": [2]},
            {"id": 30004, "value": [0.4, 1]}, {"id": 30005, "value": [30101]}, {"id": 30101, "value": [1.2, 3]},
            {"id": 31002, "value": [10, 11]}])"), "t");
        config->waysExcelData = TableFromJson<WaysExcelData>(
            json::parse(R"([{"id": 10, "value": [101, 102]}, {"id": 11, "value": [103]}])"), "w");
        M_Excel::SetCoreSoConfig(config);
        // The remote settings belong to a singleton, so values left by an earlier test are cleared
        // here.
        remote().configs = RemoteConfigData{};
    }
    static RemoteConfigManager& remote() { return RemoteConfigManager::Instance(); }
    void Fail(int level, int times) {
        store().DPlayer->careerLevelCompleted.push_back(CareerLevelCompleted{level, times});
    }
    std::shared_ptr<CoreSoConfig> config;
};

TEST_F(CareerLevelTest, LevelsPastTheEndCycleThroughTheLastThirtyRowsWithAShorterTimer) {
    struct Case {
        int index, row, reduction;
    };
    // Past row 99 the expected rows fit 69 + (index - 99) mod 30: 128 gives 98, 129 gives 69, and
    // 400 gives 70 because 301 mod 30 is 1. The reduction is 3 for each level past 99 and stops at
    // 30, so 108 gives 27 and 109 gives 30.
    const Case cases[] = {{0, 0, 0}, {99, 99, 0}, {100, 70, 3}, {101, 71, 6}, {108, 78, 27}, {109, 79, 30},
                          {128, 98, 30}, {129, 69, 30}, {130, 70, 30}, {400, 70, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(CareerLevelFactory::RowIdFor(c.index, 100), c.row);
        CareerLevelDefinition d = CareerLevelFactory::GetLevel(c.index);
        // The definition keeps the level asked for as its id, even when its data comes from an
        // earlier row.
        EXPECT_EQ(d.id, c.index);
        EXPECT_FLOAT_EQ(d.taskDis, float(c.row));
        EXPECT_EQ(d.timerCountReduceTime, c.reduction);
        EXPECT_EQ(d.timerCount(), 90) << "a level never failed keeps its whole timer";
        EXPECT_EQ(d.leadTime, 15);
    }
}

// Level 103 is four past the last row, so its reduction is 4 x 3 = 12. One failure takes all of
// it, leaving 78, and three failures in a row take half, leaving 84.
TEST_F(CareerLevelTest, FailuresPastTheEndTakeTheReductionAndThreeInARowHalveIt) {
    EXPECT_EQ(CareerLevelFactory::GetLevel(103).timerCount(), 90);
    Fail(103, 1);
    // The level was already built by the call above, yet its timer drops, so the failure record
    // counts even for a level in the cache.
    EXPECT_EQ(CareerLevelFactory::GetLevel(103).timerCount(), 90 - 12);
    store().DPlayer->careerLevelCompleted.back().continueFailCount = 3;
    EXPECT_EQ(CareerLevelFactory::GetLevel(103).timerCount(), 90 - 6);
    Fail(5, 1);
    EXPECT_EQ(CareerLevelFactory::GetLevel(5).timerCount(), 90) << "inside the table there is nothing to take off";
    // An index of -1 stands for the player's current career level.
    store().DPlayer->currentCareerLevel = 103;
    EXPECT_EQ(CareerLevelFactory::GetLevel(-1).id, 103);
}

TEST_F(CareerLevelTest, TheTableFollowsTheRemoteSwitchAndGroupAndKeepsTheFirstBuild) {
    struct Case {
        int group, rcE, level, timer;
    };
    // Each level is built once, so each case reads a level of its own.
    const Case cases[] = {{2, 0, 1, 90}, {4, 0, 2, 100}, {4, 1, 3, 120}, {3, 1, 4, 120}};
    for (const Case& c : cases) {
        remote().configs.ykver = c.group;
        remote().configs.rc_e = c.rcE;
        EXPECT_EQ(CareerLevelFactory::GetLevel(c.level).timerCount(), c.timer) << c.group << "/" << c.rcE;
    }
    remote().configs.rc_e = 0;
    EXPECT_EQ(CareerLevelFactory::GetLevel(3).timerCount(), 120) << "the cache keeps what was built";

    // The values are distance, timer and the two aiSpwanCD limits, and they replace 7 and 90 from
    // the row. The timer loses its fraction, 45.9 to 45. Level 7 has not been built yet, which
    // matters because a cached level would keep its old values.
    remote().configs.rc_is_level[7] = {2.5f, 45.9f, 1.5f, 0.5f};
    CareerLevelDefinition d = CareerLevelFactory::GetLevel(7);
    EXPECT_FLOAT_EQ(d.taskDis, 2.5f);
    EXPECT_EQ(d.originTimerCount, 45);
    EXPECT_FLOAT_EQ(d.aiSpwanCD, 1.5f);
    EXPECT_FLOAT_EQ(d.aiSpwanCDmin, 0.5f);
}

TEST_F(CareerLevelTest, GroupOneGeneratesEachLevelOnceAndKeepsItInCommon) {
    remote().configs.ykver = 1;
    CareerLevelDefinition d = CareerLevelFactory::GetLevel(10);
    EXPECT_EQ(d.MissionType, 2);
    // The default bike's base time is 61 and its increase is 0, so the level number adds nothing.
    EXPECT_EQ(d.originTimerCount, 61);
    EXPECT_EQ(d.leadTime, 18) << "floor(61 x 0.3)";
    // 61 x 0.05 is 3.05, which rounds up to 4.
    EXPECT_EQ(d.targetCount, 4) << "ceiling(61 x 0.05) with no counters";
    EXPECT_EQ(d.firstCoinReward, 1000);
    EXPECT_EQ(d.sceneID, 1);
    EXPECT_EQ(d.weatherID, 2);
    EXPECT_TRUE(d.isTwoWay) << "row 30004 holds 0.4 for even levels, which rounds to 0";
    EXPECT_EQ(d.roads, (std::vector<int>{101, 102}));
    EXPECT_EQ(d.aiCar, (std::vector<int>{2, 3}));
    EXPECT_EQ(d.coinReward, 0);
    // k = 10 past the default bike's first level: value[10 mod 2] + 5 x 0.1 = 1.5.
    EXPECT_FLOAT_EQ(d.taskDis, 3.66f) << "truncate(1 x 1.5 x 40 x 61 / 10) / 100";
    EXPECT_FLOAT_EQ(d.safeSpedd, 60) << "ceiling(3660 / 61)";
    // Only the order of the two limits is checked here, not their values. The repeated call below
    // then shows that the same value comes back.
    EXPECT_LE(d.aiSpwanCDmin, d.aiSpwanCD);
    EXPECT_NE(Stored("COMMON").find("\"dynamicLevelDatas\""), std::string::npos);

    EXPECT_EQ(CareerLevelFactory::GetLevel(10).aiSpwanCD, d.aiSpwanCD) << "a stored level is not drawn again";
    // The scene's list holds road rows 10 and 11, so levels 10, 11 and 12 get rows 10, 11 and 10.
    EXPECT_EQ(CareerLevelFactory::GetLevel(11).roads, (std::vector<int>{103})) << "the scene's next road list";
    EXPECT_EQ(CareerLevelFactory::GetLevel(12).roads, (std::vector<int>{101, 102})) << "and round again";
    EXPECT_EQ(CareerLevelFactory::GetLevel(40).firstCoinReward, 2000);
    // Odd levels read the second value of row 30004, which is 1, so this level is not two-way.
    EXPECT_FALSE(CareerLevelFactory::GetLevel(41).isTwoWay);
}

TEST_F(CareerLevelTest, AMissingDifficultyTemplateIsLoggedAndRow20002StandsIn) {
    remote().configs.ykver = 1;
    // Bike 3 has a base time of 60 and no usable difficulty template. Both values in row 20002 are
    // 0.5, so the result does not depend on whether the level is odd or even: 0.5 x 40 x 60 / 10
    // is 120, stored as 1.2.
    store().DCommon->defaultMotoId = 3;
    CareerLevelDefinition d = CareerLevelFactory::GetLevel(2);
    EXPECT_TRUE(engine.logs().Contains("序号为【22999】的模板不存在"));
    EXPECT_FLOAT_EQ(d.taskDis, 1.2f) << "truncate(1 x 0.5 x 40 x 60 / 10) / 100";
}

TEST_F(CareerLevelTest, AdaptiveCountersFollowDeathsAndMissions) {
    D_Common& c = *store().DCommon;
    struct Case {
        int dead;
        bool completed;
        int minusBefore, additionAfter, minusAfter;
    };
    // A run without deaths raises the addition count, and if the mission was also failed it sets
    // the minus count to 3. A death leaves both alone, and so does a failed run when the minus
    // count already stands at 2.
    const Case cases[] = {{0, true, 0, 1, 0}, {0, false, 0, 1, 3}, {1, false, 0, 0, 0}, {0, false, 2, 0, 2}};
    for (const Case& k : cases) {
        c.targetAdditionCount = 0;
        c.targetMinusCount = k.minusBefore;
        c.defaultMotoPassTimes = 0;
        GameStateData::deadCount = k.dead;
        GameStateData::missionCompleted = k.completed;
        CareerLevelFactory::OnDynamicLevelFinished(4);
        EXPECT_EQ(c.targetAdditionCount, k.additionAfter);
        EXPECT_EQ(c.targetMinusCount, k.minusAfter);
        EXPECT_EQ(c.defaultMotoPassTimes, 1);
    }
    // With no deaths and a minus count of 0 the cases above add one, so staying at 5 shows the
    // upper limit.
    c.targetAdditionCount = 5;
    c.targetMinusCount = 0;
    GameStateData::deadCount = 0;
    CareerLevelFactory::OnDynamicLevelFinished(4);
    EXPECT_EQ(c.targetAdditionCount, 5);
    // These fields are static and would otherwise carry over into later tests.
    GameStateData::deadCount = 0;
    GameStateData::missionCompleted = false;
}

TEST_F(CareerLevelTest, OnlyABikeOfAtLeastTheDefaultTierBecomesTheDefault) {
    D_Common& c = *store().DCommon;
    store().DPlayer->currentCareerLevel = 7;
    c.defaultMotoId = 2;  // tier 3
    // Bike 1 is tier 1, below the current default, so the default stays. The purchase is still
    // noted in the list, and buying the same bike again adds no second entry.
    CareerLevelFactory::OnMotorBought(1);
    EXPECT_EQ(c.defaultMotoId, 2);
    EXPECT_EQ(c.defaultMotoChangedList, (std::vector<int>{1}));
    CareerLevelFactory::OnMotorBought(1);
    EXPECT_EQ(c.defaultMotoChangedList, (std::vector<int>{1}));

    c.defaultMotoId = 1;
    c.defaultMotoPassTimes = 4;
    CareerLevelFactory::OnMotorBought(2);
    EXPECT_EQ(c.defaultMotoId, 2);
    // The change counts from the level after the current one, 7 + 1, and the pass count starts
    // again from 0.
    EXPECT_EQ(c.defaultChangeMotoLevelId, 8);
    EXPECT_EQ(c.defaultMotoPassTimes, 0);
    // The test makes no save call of its own, so the purchase must have written the list to
    // storage itself.
    EXPECT_NE(Stored("COMMON").find("\"defaultMotoChangedList\":[1,2]"), std::string::npos) << Stored("COMMON");
}

TEST_F(CareerLevelTest, MotorTableCopiesRowsFollowsTheSwitchAndReportsMissingBikes) {
    EXPECT_EQ(MotorTable::GetMotorCount(), 4);
    MotorDefinition base = MotorTable::GetMotor(0);
    EXPECT_EQ(base.namer, "Base");
    EXPECT_EQ(base.difficultlyTemplate, 22000);

    // An unknown id gives a definition that carries the id asked for and an empty name, and the
    // miss is logged.
    MotorDefinition missing = MotorTable::GetMotor(9);
    EXPECT_EQ(missing.id, 9);
    EXPECT_TRUE(missing.namer.empty());
    EXPECT_TRUE(engine.logs().Contains("motorbike 9 is not in the motorbike table"));

    // Bike 0 was read before the switch, so it keeps the name Base although the easy table calls
    // it Easy. Bike 1 was not read before, so it is looked up in the easy table and not found.
    remote().configs.rc_e = 1;
    EXPECT_EQ(MotorTable::GetMotorCount(), 1);
    EXPECT_EQ(MotorTable::GetMotor(0).namer, "Base") << "a cached bike stays as first read";
    EXPECT_EQ(MotorTable::GetMotor(1).namer, "") << "not in the easy table";
}

}  // namespace
