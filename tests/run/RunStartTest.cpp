// The run's start on a headless engine with a test-only bike template and no road or traffic:
// the rider is placed, the run waits for the HUD, the obstacle director exists only when the
// remote lists ask for it, and a Boss run without its fight never begins.

#include "gameplay/run/SceneGameCtrol.h"

#include "core/EventNames.h"
#include "data/CoreSoConfig.h"
#include "data/GameTotal_SO.h"
#include "engine/render/WorldBend.h"
#include "data/ExcelDataBase.h"
#include "data/M_Excel.h"
#include "data/MotorPropertiesExcelData.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/RunSeams.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// Drives a real SceneGameCtrol through its own start routine instead of setting its state by hand.
// The fixture installs a one-row motor table, Start sets the mode and steps until the rider
// exists, and a test that needs the run to begin then broadcasts OnGameReadyCompleted in the HUD's
// place. Mode, location, remote lists, tables and the director factory are process-wide, so they
// have to be set before Start is called. FakeDirector's fixed 120 shows when the controller passes
// on a director's answer.
class FakeDirector : public eng::Component, public IObstacleDirector {
public:
    int inits = 0;
    void Init() override { ++inits; }
    float GetNextObstacleZ() const override { return 120; }
    void StopPlane() override {}
    void SetSoundsOn(bool) override {}
};

// Goes up from the asset folder to its parent and down into tests/assets: /x/assets gives
// /x/tests/assets. With a trailing slash on the macro, parent_path would only strip the slash and
// the folder would be wrong.
test::TestEngine::Options WithTestAssets() {
    test::TestEngine::Options o;
    o.extraAssetRoots.push_back(std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path() / "tests" / "assets");
    return o;
}

class RunStartTest : public ::testing::Test {
protected:
    // The engine is built in the initializer list, so the extra asset root is known before the
    // body loads player data and tables.
    RunStartTest() : te(WithTestAssets()) {
        PlayerDataStore::Instance().LoadAll();
        GameStateData::ResetRun();
        auto config = std::make_shared<CoreSoConfig>();
        config->motorPropertiesExcelData = TableFromJson<MotorPropertiesExcelData>(
            nlohmann::json::parse(R"([{"id": 0, "namer": "Test", "template_1": "RunTestBike"}])"), "motors");
        M_Excel::SetCoreSoConfig(config);
    }
    // These statics outlive the fixture and would leak into the next test. The factory matters
    // most, because the lambda installed below refers to a loop local that is gone by now.
    ~RunStartTest() override {
        ObstacleDirectorSeam::factory = {};
        RemoteConfigManager::Instance().configs = RemoteConfigData{};
        M_Excel::Clear();
        GameStateData::gameMode = GameMode::Career;
    }

    // The mode is set before the component is added, so the start routine sees it. The wait for
    // the rider has a limit and its result is not returned, so a test that needs the rider checks
    // motorMover itself. A second call adds another controller beside the first.
    SceneGameCtrol& Start(GameMode mode) {
        GameStateData::gameMode = mode;
        SceneGameCtrol* c = te.Create("SceneGameCtrol")->AddComponent<SceneGameCtrol>();
        te.StepUntil([c] { return c->motorMover.Get() != nullptr; }, 60);
        te.Step(3);
        return *c;
    }

    test::TestEngine te;
};

TEST_F(RunStartTest, TheRiderIsPlacedAndTheRunBeginsOnceTheHudIsReady) {
    te.RecordEvent<bool>(Events::GameReadyCompleted);
    SceneGameCtrol& run = Start(GameMode::Endless);
    ASSERT_NE(run.motorMover.Get(), nullptr);
    EXPECT_FLOAT_EQ(run.motorMover->transform().position().x, 1.48092f);
    EXPECT_FALSE(run.isRunning) << "no HUD yet";
    EXPECT_TRUE(te.logs().Contains("no TrafficManager"));
    // OnGameReadyCompleted is the HUD's signal going in, while GameReadyCompleted is what the
    // controller sends out. The second broadcast must add no second outgoing event.
    EventBus::Instance().Broadcast(Events::OnGameReadyCompleted);
    EventBus::Instance().Broadcast(Events::OnGameReadyCompleted);
    EXPECT_TRUE(run.isRunning);
    EXPECT_EQ(te.events(), std::vector<std::string>{"GameReadyCompleted(false)"}) << "begins once";
    EXPECT_EQ(run.timeLeft, 100) << "outside Career the timer is 100";
}

TEST_F(RunStartTest, TheObstacleDirectorExistsOnlyWhenTheRemoteListsAskForIt) {
    struct Case {
        std::vector<int> block, plane;
        bool exists;
        float nextZ;
    };
    // In these rows a list starting with 1 asks for its part and {0} does not. Either part is
    // enough for a director to be made, but the fake's 120 comes through only with the block part;
    // otherwise the answer is -1.
    const Case cases[] = {
        {{1, 10, 15, 40}, {0}, true, 120},
        {{0}, {1, 7}, true, -1},  // the plane alone: no obstacle rows
        {{0}, {0}, false, -1},
        {{}, {}, true, 120},  // empty lists read their defaults (on)
    };
    for (const Case& k : cases) {
        auto& rc = RemoteConfigManager::Instance().configs;
        rc.rc_block = k.block;
        rc.rc_plane = k.plane;
        int made = 0;
        // Installed before Start, since the controller asks for its director while starting. It
        // captures this turn's counter by reference, so each turn replaces it.
        ObstacleDirectorSeam::factory = [&made](eng::GameObject& obs) -> IObstacleDirector* {
            ++made;
            EXPECT_EQ(obs.name(), "ObsCtrl");
            return obs.AddComponent<FakeDirector>();
        };
        SceneGameCtrol& run = Start(GameMode::Endless);
        EXPECT_EQ(run.HasObstacleDirector(), k.exists);
        EXPECT_EQ(made, k.exists ? 1 : 0);
        EXPECT_EQ(run.GetNextObstacleZ(), k.nextZ);
    }
}

TEST_F(RunStartTest, ABossRunWithoutItsFightLogsAndNeverBegins) {
    SceneGameCtrol& run = Start(GameMode::Boss);
    // The broadcast that begins the Endless run above leaves this one waiting, and the extra steps
    // rule out a late start.
    EventBus::Instance().Broadcast(Events::OnGameReadyCompleted);
    te.Step(5);
    EXPECT_FALSE(run.isRunning);
    EXPECT_TRUE(te.logs().Contains("no boss fight is available"));
}

// A bend leans the road toward its kind's sizes, holds, and brings it back straight before the
// next one.
TEST_F(RunStartTest, TheRoadBendsInWavesAndComesBackStraight) {
    auto total = std::make_shared<GameTotal_SO>();
    total->curedTimer = 1;
    total->curvedTValue = 1;  // 1 per second toward the target
    total->rest_curedTimer = 1;
    total->resetCurvedTValue = 1;
    // Added to the config the fixture already installed, which keeps the motor table the rider
    // needs.
    M_Excel::coreSoConfig->gameTotal_SO = total;
    auto& rc = RemoteConfigManager::Instance().configs;
    rc.rc_is_curved = {1, 1, 1, 1, 1};  // every second, held a second
    rc.rc_curved = {0, 0};              // no extra chance
    GameStateData::location = Location::City;
    eng::WorldBend* bend = te.Create("Bend")->AddComponent<eng::WorldBend>();
    SceneGameCtrol& run = Start(GameMode::Endless);
    EventBus::Instance().Broadcast(Events::OnGameReadyCompleted);
    ASSERT_TRUE(run.BendEnabled());
    // Absolute values count a bend to either side and stop opposite signs from cancelling: 0.2 and
    // -0.2 give 0.4, not 0.
    auto size = [bend] { return std::fabs(bend->horizontalSize()) + std::fabs(bend->verticalSize()); };
    ASSERT_TRUE(te.StepUntil([&] { return size() > 0.15f; }, 300)) << "a bend starts";
    // The comparison with 0 is exact, so the bend has to land on zero and not merely come close to
    // it.
    ASSERT_TRUE(te.StepUntil([&] { return size() == 0; }, 300)) << "and ends on a straight road";

    // Tables and remote lists stay as they were, so the location alone turns the bend off.
    GameStateData::location = Location::Beach;
    SceneGameCtrol& beach = Start(GameMode::Endless);
    EXPECT_FALSE(beach.BendEnabled());
}

}  // namespace
