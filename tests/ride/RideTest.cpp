// Whole runs on the shipped assets through the run driver: Career level 1 from a fresh save with
// overtakes, a crash and its respawn, and the run's end with its results and records; Endless
// two-way and riding on the left.

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/Trel_GM.h"
#include "data/CareerLevelFactory.h"
#include "data/PlayerDataStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "gameplay/DirectStart.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/road/M_G_Road.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "support/RunDriver.h"

#include <gtest/gtest.h>

namespace {

// The default channel's notice that no channel is bound is an error line of every desktop start.
bool Counts(const eng::LogRecord& r) { return r.level == eng::LogLevel::Error && r.text.find("DemoSdk") == std::string::npos; }

// Goes through the records the log holds, those of the start as well as of the ride, so a test
// that asserts zero at its end covers both.
size_t ErrorLines(test::TestEngine& engine) {
    size_t n = 0;
    for (const auto& r : engine.logs().Records()) n += Counts(r) ? 1 : 0;
    return n;
}

// Joins every counted record, one per line with its tag, rather than stopping at the first.
// Without errors the result is empty. It is streamed into an assertion, so it is built only when
// that assertion fails.
std::string FirstError(test::TestEngine& engine) {
    std::string out;
    for (const auto& r : engine.logs().Records())
        if (Counts(r)) out += "\n  [" + r.tag + "] " + r.text;
    return out;
}

// The last lines of the log, for a run that did not begin.
std::string LogTail(test::TestEngine& engine, size_t lines = 25) {
    const auto& records = engine.logs().Records();
    std::string out;
    // The sizes are unsigned, so the subtraction is made only when there are more records than
    // lines. 40 records start at index 15, while 10 records start at 0 instead of wrapping to a
    // huge index.
    for (size_t i = records.size() > lines ? records.size() - lines : 0; i < records.size(); ++i)
        out += "\n  [" + records[i].tag + "] " + records[i].text;
    return out;
}

// The driver is built from the engine, so the engine must stay declared first: members are built
// in this order and destroyed in reverse. GoogleTest makes a new fixture for each test, so no run
// carries over in these members.
class RideTest : public ::testing::Test {
protected:
    test::TestEngine engine{test::RunDriver::EngineOptions()};
    test::RunDriver driver{engine};
};

// The phases build on each other: the overtakes need a moving run, the crash needs a car ahead,
// and the results are compared with counters gathered over the whole ride. ASSERT is used where
// the later steps would make no sense after a failure.
TEST_F(RideTest, CareerLevelOneOvertakesCrashesRespawnsAndEndsWithItsResultsAndRecords) {
    ASSERT_TRUE(driver.Start({})) << LogTail(engine);
    SceneGameCtrol& run = driver.run();
    EXPECT_EQ(Trel_GM::Instance().currentLevelID, 0) << "a fresh save rides level 1";
    // Levels are counted from 0 here, so index 0 is the level shown as 1. Place and time are
    // compared with its definition instead of fixed numbers.
    const CareerLevelDefinition level = CareerLevelFactory::GetLevel(0);
    EXPECT_EQ(int(GameStateData::location), level.sceneID);
    EXPECT_EQ(run.timeLeft, float(level.timerCount()));

    // On the line between two lanes the rider passes the cars of both.
    const float line = driver.LineBetweenLanes();
    int bestCombo = 0;
    for (int second = 0; second < 25 && run.overtakeCount < 3; ++second) {
        driver.Ride(1, line);
        // The combo is read once per ridden second, so a peak between two readings can be missed.
        // The check below therefore also takes the run's own maxCombo.
        bestCombo = std::max(bestCombo, run.combo);
    }
    EXPECT_GE(run.overtakeCount, 3);
    EXPECT_GT(run.score, 0);
    EXPECT_GE(std::max(bestCombo, run.maxCombo), 2) << "overtakes in a row build a combo";
    EXPECT_EQ(GameStateData::deadCount, 0);
    // The first mark lies at 50 and each recycled piece moves it on by 100, so a mark above 150
    // means that at least two pieces were recycled.
    EXPECT_GT(driver.road()->nextMarkZ, 150) << "the road recycles under the rider";

    ASSERT_TRUE(driver.CrashIntoCarAhead()) << "steering into the car ahead crashes";
    EXPECT_EQ(GameStateData::deadCount, 1);
    EXPECT_TRUE(driver.bike().isCrashed);
    EXPECT_EQ(GameStateData::gameState, GameState::Finished);
    // The two steps stand on either side of the 3 s wait: nothing may have happened at 2.9 s, and
    // exactly one respawn at 3.1 s.
    engine.StepTime(2.9f);
    EXPECT_EQ(driver.respawns, 0) << "the respawn waits 3 s";
    engine.StepTime(0.2f);
    ASSERT_EQ(driver.respawns, 1);
    EXPECT_FALSE(driver.bike().isCrashed);
    EXPECT_EQ(GameStateData::gameState, GameState::Running);
    EXPECT_FALSE(run.isPause);
    // Asserting the size first guards the two index reads that follow.
    ASSERT_EQ(driver.timeLeftAtRespawn.size(), 2u);
    EXPECT_EQ(driver.timeLeftAtRespawn[1], driver.timeLeftAtRespawn[0]) << "level 1 is below the crash penalty's level";

    // Ride until the level ends (its time runs out or its mission is done).
    for (int second = 0; second < 300 && !driver.settlementOpened && driver.gameOvers == 0; ++second) {
        driver.Ride(1, line);
        driver.settlementOpened = eng::GameObject::Find("U_Settlement") != nullptr;
    }
    ASSERT_EQ(driver.gameOvers, 1);
    EXPECT_TRUE(driver.settlementOpened || eng::GameObject::Find("U_Settlement"));
    // The run counts metres and the result kilometres: 1234 m becomes 1.234. The tolerance of 0.01
    // is 10 m.
    EXPECT_NEAR(GameStateData::gameOverDistanceValue, run.distanceInMeters * 0.001f, 0.01f);
    EXPECT_GT(GameStateData::gameOverDistanceValue, 0.2f);
    // The results must still equal the run's live counters, so nothing may go on counting after
    // they were taken.
    EXPECT_EQ(GameStateData::gameOverOvertakeValue, run.overtakeCount);
    EXPECT_EQ(GameStateData::gameOverHighSpeedValue, run.totalHighSpeedTimer);
    EXPECT_EQ(GameStateData::totalOpposingLaneTimer, run.totalOpposingLaneTimer);
    EXPECT_EQ(GameStateData::missionCompleted, run.isMissionCompleted);
    // The level can also end because its time ran out, so the new player level is checked only
    // when the mission was done.
    if (run.isMissionCompleted) {
        EXPECT_EQ(PlayerDataStore::Instance().DPlayer->level, 2) << "100 experience at level 1 is level 2";
    }
    EXPECT_EQ(ErrorLines(engine), 0u) << FirstError(engine);
}

TEST_F(RideTest, AnEndlessCrashOnTheFirstLevelEndsTheRunAndKeepsTheBestDistance) {
    ASSERT_TRUE(driver.Start({GameMode::Endless, Location::Desert, TimeOfDay::Evening, DifficultyMode::OneWay}))
        << LogTail(engine);
    driver.Ride(15, driver.LineBetweenLanes());
    ASSERT_TRUE(driver.CrashIntoCarAhead());
    // With no revive offer the game over has to come by itself, without any answer from the
    // driver.
    engine.StepTime(2.5f);
    ASSERT_EQ(driver.gameOvers, 1) << "level 1 has no revive offer";
    EXPECT_EQ(driver.respawns, 0);
    ASSERT_TRUE(engine.StepUntil([] { return eng::GameObject::Find("U_Settlement") != nullptr; }, 100));
    const float km = GameStateData::gameOverDistanceValue;
    EXPECT_GT(km, 0.1f);
    EXPECT_FLOAT_EQ(PlayerDataStore::Instance().DPlayer->endlessHighestDistance, km);
    // With exceptions turned off, text that does not parse gives a discarded value. The is_object
    // check then fails the test instead of a throw ending it.
    const nlohmann::json stored = nlohmann::json::parse(eng::Preferences::Current().GetString("PLAYER"), nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_FLOAT_EQ(stored.value("endlessHighestDistance", 0.0f), km);
    // The score is cut to a whole number before comparing, so 1234.9 is expected as 1234.
    EXPECT_EQ(stored.value("endlessHighestScore", 0), int(driver.run().score));
}

// `lanesplit --scene scenes/Game` in a window: with no HUD, a game over only stops the run.
TEST(DirectStartTest, WithoutAHudAGameOverStopsTheRunWhereItIs) {
    test::TestEngine engine{test::RunDriver::EngineOptions()};
    bool started = false;
    DirectStart::Options options;
    options.onStarted = [&] { started = true; };
    DirectStart::Run(options);
    ASSERT_TRUE(engine.StepUntil([&] { return started; }, 1800));
    // The started callback alone does not prove that the run is moving, hence the second wait.
    // TryGetInstance comes first so that Instance is not asked for before there is one.
    ASSERT_TRUE(engine.StepUntil([] { return SceneGameCtrol::TryGetInstance() && SceneGameCtrol::Instance().isRunning; }, 600));
    EXPECT_EQ(Trel_GM::SceneInt, 1);
    EXPECT_EQ(GameStateData::gameState, GameState::Running);
    // The state is checked right after the broadcast without stepping the engine, so the game over
    // must take effect within the call.
    EventBus::Instance().Broadcast(Events::HandleGameOver);
    EXPECT_EQ(GameStateData::gameState, GameState::Finished);
    EXPECT_TRUE(SceneGameCtrol::Instance().isPause);
    engine.StepTime(5);
    EXPECT_EQ(GameStateData::gameState, GameState::Finished) << "nothing puts the rider back";
}

// The text in what becomes the end of the test's name, so it must be unique and hold only letters
// and digits. PrintTo makes failure messages show it instead of raw bytes.
struct CleanRide {
    const char* what;
    test::RunDriver::Setup setup;
    friend void PrintTo(const CleanRide& c, std::ostream* os) { *os << c.what; }
};

// Takes engine and driver from RideTest and adds only GetParam. TestWithParam would bring in a
// second Test base.
class CleanRideTest : public RideTest, public ::testing::WithParamInterface<CleanRide> {};

// Cars changing lanes may still cut across the line: a crash is revived and the ride goes on.
TEST_P(CleanRideTest, RidesAMinuteWithoutAnError) {
    // GetParam answers a const reference, so the setup is copied before the revive is switched on.
    CleanRide c = GetParam();
    c.setup.reviveOnCrash = true;
    ASSERT_TRUE(driver.Start(c.setup)) << LogTail(engine);
    const float startX = driver.bike().transform().position().x;
    // Negative x is the left side, so the sign of the start position must agree with driveOnLeft
    // in both cases.
    EXPECT_EQ(startX < 0, c.setup.driveOnLeft) << "the rider starts on its own side";
    const float line = driver.LineBetweenLanes();
    EXPECT_EQ(line < 0, c.setup.driveOnLeft);
    driver.Ride(60, line);
    SceneGameCtrol& run = driver.run();
    // 1500 m in 60 s is an average of 25 m/s, or 90 km/h, with crashes and revives included.
    EXPECT_GT(run.distanceInMeters, 1500);
    EXPECT_GT(run.score, 0);
    EXPECT_GT(run.overtakeCount, 10);
    EXPECT_LE(driver.crashes, 3) << ::testing::PrintToString(driver.crashNotes);
    EXPECT_EQ(driver.revives, driver.crashes);
    EXPECT_EQ(driver.gameOvers, 0);
    EXPECT_EQ(ErrorLines(engine), 0u) << FirstError(engine);
}

// The trailing true of the second setup is driveOnLeft; the first leaves it at the default of
// Setup. The lambda turns what into the last part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Rides, CleanRideTest,
    ::testing::Values(CleanRide{"EndlessTwoWay", {GameMode::Endless, Location::Highway, TimeOfDay::Noon, DifficultyMode::TwoWay}},
                      CleanRide{"DriveOnLeft", {GameMode::Endless, Location::City, TimeOfDay::Night, DifficultyMode::TwoWay, true}}),
    [](const ::testing::TestParamInfo<CleanRide>& info) { return std::string(info.param.what); });

}  // namespace
