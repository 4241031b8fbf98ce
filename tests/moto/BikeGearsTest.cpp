// Every shipped motorbike template, fully upgraded, climbs its forward gears one by one to its top
// speed, and its top gear reaches that speed below the rev limit.

#include "core/AssetLoader.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/MotorDefinition.h"
#include "engine/asset/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/moto/MotorRules.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "support/StandInRunCtrl.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using test::StandInRunCtrl;

// A template may lie in either asset directory, the plain one or the generated one, and one hit is
// enough.
bool TemplateExists(const std::string& name) {
    const std::filesystem::path file = "prefabs/" + name + ".json";
    return std::filesystem::exists(std::filesystem::path(LANESPLIT_ASSET_DIR) / file) ||
           std::filesystem::exists(std::filesystem::path(LANESPLIT_GENERATED_ASSET_DIR) / file);
}

TEST(BikeGearsTest, EveryBikeClimbsItsGearsToMaxSpeed) {
    test::TestEngine engine;
    std::string error;
    auto core = engine.engine().Assets().LoadNow<CoreSoConfig>(CoreSoConfig::kAddress, &error);
    ASSERT_NE(core, nullptr) << error;
    M_Excel::SetCoreSoConfig(core);
    const auto& rows = core->motorPropertiesExcelData->items;
    ASSERT_FALSE(rows.empty());
    // Skips when no row has a template. If just some are missing, the loop still runs and a null
    // bike ends the test.
    if (std::none_of(rows.begin(), rows.end(), [](const auto& r) { return TemplateExists(r.template_1); }))
        GTEST_SKIP() << "no motorbike template has been generated yet";

    GameStateData::ResetRun();
    // The bike moves while a run is on, so a controller with isRunning set has to exist first.
    engine.Create("SceneGameCtrol")->AddComponent<StandInRunCtrl>()->isRunning = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.template_1);
        eng::GameObject* bike = AssetLoader::Instance().Instantiate("prefabs/" + row.template_1);
        ASSERT_NE(bike, nullptr);
        MotorMover* m = bike->GetComponent<MotorMover>();
        ASSERT_NE(m, nullptr);
        MotorDefinition def;
        // Copies the table row into the base part of the definition; the other fields keep their
        // defaults.
        static_cast<MotorPropertiesExcelItem&>(def) = row;
        // Stats are taken at the highest power upgrade and with this template's own final ratio,
        // then written over the values the bike started with.
        const motor::Stats top = motor::ComputeStats(def, *core->gameTotal_SO, row.powerUpgradeMax, m->FinalGearRatio);
        m->maxSpeed = top.maxSpeed;
        m->maxAcceleration = top.maxAcceleration;
        m->isAIControl = true;
        m->aiGas = true;
        const int topGear = int(m->GearRatio.size()) - 1;
        ASSERT_GE(topGear, 6) << "reverse, neutral and at least five gears";

        // Starts with the current gear and grows on each change, so a skipped gear or a downshift
        // shows up in the sequence.
        std::vector<int> gears{m->curGear};
        // At most 7200 steps of 1/30 s, or 240 s of riding, ending early within 0.05 of the top
        // speed.
        for (int i = 0; i < 30 * 240 && m->curSpeed < m->maxSpeed - 0.05f; ++i) {
            engine.StepWith(1.0f / 30);
            if (m->curGear != gears.back()) gears.push_back(m->curGear);
        }
        EXPECT_GE(m->curSpeed, m->maxSpeed - 0.05f) << "stuck at " << m->GetSpeedKmh() << " km/h in gear " << m->curGear;
        // One gear at a time, never back down, from the first forward gear on.
        for (size_t i = 0; i < gears.size(); ++i) EXPECT_EQ(gears[i], 2 + int(i));
        EXPECT_LE(m->curRpm, m->MaxEngineRPM - 100) << "at " << m->GetMaxSpeedKmh() << " km/h";
        // Engine speed in the top gear at full road speed. With a gear ratio of 2.7 and a final
        // ratio of 5.5, 230 km/h gives 230 * 6 * 2.7 * 5.5 * 0.5 = 10246.5 rpm.
        const float topGearRpm = m->GetMaxSpeedKmh() * 6 * m->GearRatio[size_t(topGear)] * m->FinalGearRatio * 0.5f;
        EXPECT_LE(topGearRpm, m->MaxEngineRPM - 100) << "the top gear cannot reach " << m->GetMaxSpeedKmh() << " km/h";
        // First gear tops out near 100 km/h.
        const float firstGearTopKmh = (m->MaxEngineRPM - 100) / (6 * m->GearRatio[2] * m->FinalGearRatio * 0.5f);
        // The same formula solved for speed, so 75 to 125 km/h passes. With ratios 7 and 5.5 each
        // km/h costs 115.5 rpm, and 100 km/h needs 11550.
        EXPECT_NEAR(firstGearTopKmh, 100, 25);
        eng::Destroy(*bike);
        // The step lets the destruction go through before the next bike is created.
        engine.Step();
    }
    // The tables and the run state are static and would otherwise carry over into later tests.
    M_Excel::Clear();
    GameStateData::ResetRun();
}

}  // namespace
