// The run controller on a headless engine: the step loop over a rider sample, missions, revive,
// the boss's hit points, pause and resume, the weather set-up and the absent obstacle director.

#include "gameplay/run/SceneGameCtrol.h"

#include "core/UIManager.h"
#include "core/EventNames.h"
#include "core/CommonUtils.h"
#include "data/ComConstant.h"
#include "data/ControlSettings.h"
#include "data/CoreSoConfig.h"
#include "data/D_Common.h"
#include "data/D_Player.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "data/Weathers_SO.h"
#include "core/Trel_GM.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/Time.h"
#include "gameplay/run/GameStateData.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the run controller's rules by calling its methods directly with made-up rider samples, so
// no bike has to be spawned or driven. Make sets the mode, adds a fresh controller and marks it
// running; a test then sets public fields, calls StepWith or a sibling method, and reads the
// fields back. Messages to the rest of the game are checked through the events te records. Mode,
// game state, player data and time scale are shared by all controllers, and weather is applied
// while the controller is being added, so such set-up belongs before Make.
class SceneGameCtrolTest : public ::testing::Test {
protected:
    // A controller clears firstGame when it picks its first weather, so it is set again here to
    // keep the tests independent of their order.
    SceneGameCtrolTest() {
        PlayerDataStore::Instance().LoadAll();
        GameStateData::ResetRun();
        Trel_GM::firstGame = true;
    }
    // The time scale is put back because the pause test stops time, and a failure halfway would
    // leave it at 0 for the next test.
    ~SceneGameCtrolTest() override {
        M_Excel::Clear();
        GameStateData::gameMode = GameMode::Career;
        eng::Time::SetTimeScale(1);
    }

    // A controller whose start routine has nothing to spawn (no tables), set running by hand.
    SceneGameCtrol& Make(GameMode mode) {
        GameStateData::gameMode = mode;
        // Only ctrl moves on to the new controller. Earlier ones stay in the engine, so a test
        // that calls Make in a loop has several alive.
        ctrl = te.Create("SceneGameCtrol")->AddComponent<SceneGameCtrol>();
        ctrl->isRunning = true;
        return *ctrl;
    }
    // The present flag sets this apart from an empty BikeSample, which StepWith treats as no
    // rider. Fields not set here keep their defaults; tests that need z, opposite or wheeling set
    // them on the copy.
    static BikeSample Bike(float speedKmh, bool gas = false) {
        BikeSample b;
        b.present = true;
        b.speedKmh = speedKmh;
        b.maxSpeedKmh = 250;
        b.gas = gas;
        return b;
    }
    // Compares the whole recorded line, argument text included, so "ShowDead_Event(false)" does
    // not count a true one.
    int Count(const std::string& line) const {
        return int(std::count(te.events().begin(), te.events().end(), line));
    }

    test::TestEngine te;
    SceneGameCtrol* ctrl = nullptr;
};

TEST_F(SceneGameCtrolTest, NothingRunsBeforeTheRunBeginsOrWhileTheOfferPauses) {
    SceneGameCtrol& c = Make(GameMode::Endless);
    c.isRunning = false;
    c.StepWith(Bike(120), 0.02f);
    c.isRunning = true;
    c.pop4Pause = true;
    c.StepWith(Bike(120), 0.02f);
    c.pop4Pause = false;
    c.StepWith(BikeSample{}, 0.02f);  // no rider
    EXPECT_EQ(c.score, 0);
    EXPECT_EQ(c.gamePlayTime, 0);
    // The same sample now scores, which proves that the earlier steps were held back by their
    // conditions and not by the sample.
    c.StepWith(Bike(120), 0.02f);
    EXPECT_GT(c.score, 0);
}

TEST_F(SceneGameCtrolTest, StepKeepsTimersComboAndTheSpeedGuard) {
    te.RecordEvent<bool>(Events::WayHighTimer);
    SceneGameCtrol& c = Make(GameMode::Endless);
    BikeSample b = Bike(120);
    b.opposite = true;
    b.z = 250;
    c.combo = 3;
    // With steps of 0.02 s the timer goes from 0.03 to 0.01, so the combo survives the first step.
    // The second step takes it below zero, and by the end of the third the combo must be gone.
    c.comboTimer = 0.03f;
    c.StepWith(b, 0.02f);
    EXPECT_EQ(c.scoreBoostState, ScoreBoost::Two);
    EXPECT_FLOAT_EQ(c.distanceInMeters, 250);
    EXPECT_FLOAT_EQ(c.totalHighSpeedTimer, 0.02f);
    EXPECT_FLOAT_EQ(c.totalOpposingLaneTimer, 0.02f);
    EXPECT_EQ(c.combo, 3) << "timer still running";
    c.StepWith(b, 0.02f);
    c.StepWith(b, 0.02f);
    EXPECT_EQ(c.combo, 0) << "timer ran out";
    c.combo = 4;
    // A full timer rules out expiry as the cause, so the loss of the combo in the next step comes
    // from the speed of 80 alone.
    c.comboTimer = 3;
    c.StepWith(Bike(80), 0.02f);
    EXPECT_EQ(c.combo, 0) << "below the overtake speed";
    EXPECT_FLOAT_EQ(c.curHighSpeedTimer, 0);
    EXPECT_EQ(Count("WayHighTimer_Event(false)"), 1);
    // Read before the 451 step, and after the slower one: the maximum must not fall back to 80.
    EXPECT_FLOAT_EQ(c.maxSpeedAchieved, 120);
    // One above the limit of 450, the smallest whole speed that trips the guard. It ends the run
    // and logs an error.
    c.StepWith(Bike(451), 0.02f);
    EXPECT_EQ(GameStateData::gameState, GameState::Finished);
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Error, "speedKmh > 450 ==="));
}

TEST_F(SceneGameCtrolTest, OvertakesScoreAndPopByMode) {
    te.RecordEvent<ScorePopupInfo>(Events::AddScore);
    te.RecordEvent<ScorePopupInfo>(Events::AddCoin);
    SceneGameCtrol& career = Make(GameMode::Career);
    career.timeLeft = 50;
    BikeSample b = Bike(200);
    b.wheeling = true;
    // Overtaking with true during a wheelie adds 0.3 s, and the later call with false and no
    // wheelie adds 0.1 s, so 50 becomes 50.3 and then 50.4.
    career.OvertakeWith(true, b);
    EXPECT_FLOAT_EQ(career.timeLeft, 50.3f);
    EXPECT_EQ(career.overtakeCountOver200, 1);
    EXPECT_EQ(career.score, 200) << "combo 1 caps at 100, doubled by the wheelie";
    b.wheeling = false;
    career.OvertakeWith(false, b);
    EXPECT_FLOAT_EQ(career.timeLeft, 50.4f);
    EXPECT_EQ(career.maxCombo, 2);
    // One popup for each of the two overtakes so far.
    EXPECT_EQ(te.events().size(), 2u);

    // The mode changes under a live controller, so this also shows that it is read at each
    // overtake and not kept from the start.
    GameStateData::gameMode = GameMode::TimeTrial;
    career.OvertakeWith(false, Bike(60));
    EXPECT_EQ(career.police_total_coin, 7);
    EXPECT_EQ(Count("AddCoin_Event(<ScorePopupInfo>)"), 1);
    // The second overtake, at combo 2 without the wheelie, brought another 200, and the one at 60
    // km/h takes 300 away, which leaves 100.
    EXPECT_EQ(career.score, 200 + 200 - 300) << "the slow overtake costs points in every mode";
}

TEST_F(SceneGameCtrolTest, EndlessWithoutThrottleEndsAfter180Seconds) {
    te.RecordEvent<>(Events::HandleGameOver);
    SceneGameCtrol& c = Make(GameMode::Endless);
    // The idle rule is tested for manual throttle, so a different setting stops the test here
    // instead of giving puzzling counts later.
    ASSERT_EQ(ControlSettings::throttleType(), ThrottleType::Manual);
    // An eighth of a second is exact in binary, so 180 * 8 steps add up to exactly 180 s. A step
    // such as 0.02 would round and blur the limit.
    const float dt = 0.125f;
    for (int i = 0; i < 100 * 8; ++i) c.StepWith(Bike(30), dt);  // 100 s idle
    c.StepWith(Bike(30, true), dt);                                 // throttle: the count restarts
    for (int i = 0; i < 180 * 8; ++i) c.StepWith(Bike(30), dt);
    EXPECT_EQ(Count("HandleGameOver_Event()"), 0) << "exactly 180 s is not above";
    c.StepWith(Bike(30), dt);
    EXPECT_EQ(Count("HandleGameOver_Event()"), 1);
    // Adding alone would give 180.125, so the controller sets this value itself when it ends the
    // run.
    EXPECT_EQ(c.endlessNonThrottleTime, 200);
    c.isPause = true;  // the HUD's game-over handling
    for (int i = 0; i < 8 * 10; ++i) c.StepWith(Bike(30), dt);
    EXPECT_EQ(Count("HandleGameOver_Event()"), 1);
}

TEST_F(SceneGameCtrolTest, MissionCompletesWithAStarAtExactly15Seconds) {
    te.RecordEvent<>(Events::HandleGameOver);
    // The star is judged on the time left after the step is taken off: 15.5 - 0.5 is exactly 15
    // and earns it, 15.25 - 0.5 is 14.75 and does not.
    for (float left : {15.5f, 15.25f}) {
        te.ClearEvents();
        SceneGameCtrol& c = Make(GameMode::Career);
        c.missionType = MissionType::Y_Overtakes_in_X_Secs;
        c.targetCount = 3;
        // The target is already met, so the first step completes the mission.
        c.overtakeCount = 3;
        c.timeLeft = left;
        c.StepWith(Bike(30), 0.5f);
        EXPECT_TRUE(c.isMissionCompleted) << left;
        EXPECT_EQ(c.isMissionCompletedWithStar, left == 15.5f) << left;
        EXPECT_EQ(c.timeLeft, -1);
        EXPECT_EQ(Count("HandleGameOver_Event()"), 1);
    }
}

TEST_F(SceneGameCtrolTest, TimeUpEndsTheMissionUncompleted) {
    te.RecordEvent<>(Events::HandleGameOver);
    SceneGameCtrol& c = Make(GameMode::Career);
    c.missionType = MissionType::Y_Distance_in_X_Secs;
    c.taskDistance = 1;
    // Two steps of 0.125 s bring this to 0.125 and then to exactly 0. Reaching zero is enough to
    // end the mission; it need not go below.
    c.timeLeft = 0.25f;
    c.StepWith(Bike(30), 0.125f);
    EXPECT_EQ(Count("HandleGameOver_Event()"), 0);
    c.StepWith(Bike(30), 0.125f);
    EXPECT_EQ(Count("HandleGameOver_Event()"), 1);
    EXPECT_FALSE(c.isMissionCompleted);
}

TEST_F(SceneGameCtrolTest, CheckpointsAddTimeOnceEach) {
    te.RecordEvent<int>(Events::GameDistanceFlag);
    SceneGameCtrol& c = Make(GameMode::Career);
    c.missionType = MissionType::Finish_in_Time;
    c.taskDistance = 1;
    c.addTimer = 10;
    c.timeLeft = 60;
    // The last checkpoint lies at the finish, since a taskDistance of 1 is a kilometre and z is in
    // metres.
    c.checkPointZList = {500, 750, 1000};
    c.checkPointPassedList = {false, false, false};
    BikeSample b = Bike(100);
    b.z = 760;  // past two: one per step
    c.StepWith(b, 0.125f);
    c.StepWith(b, 0.125f);
    c.StepWith(b, 0.125f);
    EXPECT_EQ(te.events(), (std::vector<std::string>{"GameDistanceFlag_Event(0)", "GameDistanceFlag_Event(1)"}));
    // Two checkpoints add 10 s each and three steps take 0.375 s, so 60 becomes 79.625. The third
    // step finds nothing new to pass.
    EXPECT_FLOAT_EQ(c.timeLeft, 60 + 20 - 3 * 0.125f);
    EXPECT_FALSE(c.isMissionCompleted);
    b.z = 1000;
    c.StepWith(b, 0.125f);
    EXPECT_TRUE(c.isMissionCompleted) << "the finish completes without the last checkpoint's time";
}

TEST_F(SceneGameCtrolTest, ProgressMarksReportOnce) {
    SceneGameCtrol& c = Make(GameMode::Career);
    for (int p : {10, 30, 30, 45, 60, 30, 60, 61}) c.ReportMissionProgress(p);
    EXPECT_EQ(c.progressMarks, (std::vector<int>{30, 60}));
    // The later 30 does not pull the value back, and 61 does not replace it: it stays at the last
    // mark reported.
    EXPECT_EQ(GameStateData::process, 60);
}

TEST_F(SceneGameCtrolTest, ReviveAddsTimeByModeAndRunsAgain) {
    te.RecordEvent<bool>(Events::ShowDead);
    struct Case {
        GameMode mode;
        MissionType mission;
        float added;
    };
    // Rows one and two share the mode and differ in mission, rows one and four share the mission
    // and differ in mode, so both are shown to decide the added time.
    const Case cases[] = {{GameMode::Career, MissionType::Y_MaxCombo_in_X_Secs, 22},
                          {GameMode::Career, MissionType::Y_Distance_in_X_Secs, 17},
                          {GameMode::TimeTrial, MissionType::Finish_in_Time, 22},
                          {GameMode::Endless, MissionType::Y_MaxCombo_in_X_Secs, 0}};
    for (const Case& k : cases) {
        SceneGameCtrol& c = Make(k.mode);
        c.missionType = k.mission;
        c.timeLeft = 5;
        c.isPause = true;
        GameStateData::gameState = GameState::Finished;
        c.OnRevive(true);
        EXPECT_FLOAT_EQ(c.timeLeft, 5 + k.added) << ToString(k.mode);
        EXPECT_FALSE(c.isPause);
        EXPECT_EQ(GameStateData::gameState, GameState::Running);
    }
    // Events are not cleared between the cases, so this is one for each of the four revives,
    // Endless included.
    EXPECT_EQ(Count("ShowDead_Event(false)"), 4);
}

TEST_F(SceneGameCtrolTest, BossHitPointsCapAtFiveAndTheRunEndsOnce) {
    te.RecordEvent<int>(Events::UpdatePlayerHpBar);
    SceneGameCtrol& c = Make(GameMode::Boss);
    // Drops whatever was reported while the controller was being made, so the list below holds
    // just this test's changes.
    te.ClearEvents();
    c.playerHp = 4;
    // 4 + 2 would be 6, and the cap makes it 5.
    c.ChangeBossHp(2);
    EXPECT_EQ(c.playerHp, 5);
    c.ChangeBossHp(-5);
    EXPECT_EQ(c.playerHp, 0);
    EXPECT_EQ(GameStateData::gameState, GameState::Finished);
    // The run is already over. The change is still reported, as -1 because there is no floor at
    // zero, but neither this call nor EndBossRun may open a second settlement.
    c.ChangeBossHp(-1);
    c.EndBossRun(true, false);
    te.Step(3);
    EXPECT_EQ(te.events(), (std::vector<std::string>{"UpdatePlayerHpBar_Event(5)", "UpdatePlayerHpBar_Event(0)",
                                                     "UpdatePlayerHpBar_Event(-1)"}));
    // One settlement, with the run's end as its arguments: a loss paying nothing.
    EXPECT_TRUE(UIManager::Instance().IsRegistered("U_SettlementBoss") || UIManager::Instance().IsLoading("U_SettlementBoss"));
    EXPECT_EQ(te.logs().Count("U_SettlementBoss: opened without"), 0);
    EXPECT_FALSE(te.logs().Contains("settlement screen U_SettlementBoss did not open"));
}

// Results show the player's unit; the records keep km whatever the unit.
TEST_F(SceneGameCtrolTest, GameOverStoresResultsAndKeepsRecordsInKm) {
    auto constants = std::make_shared<ComConstant>();
    constants->speedUnit = SpeedUnit::Mph;
    M_Excel::comConstant = constants;
    SceneGameCtrol& c = Make(GameMode::Endless);
    c.distanceInMeters = 2500;
    c.score = 1234.7f;
    c.overtakeCount = 9;
    c.totalHighSpeedTimer = 12.5f;
    c.GameOver();
    te.Step(3);
    // 2500 m is 2.5 km, shown in miles here, while the stored record below remains 2.5.
    EXPECT_FLOAT_EQ(GameStateData::gameOverDistanceValue, 2.5f * CommonUtils::kMilesPerKm);
    EXPECT_EQ(GameStateData::gameOverOvertakeValue, 9);
    EXPECT_FLOAT_EQ(GameStateData::gameOverHighSpeedValue, 12.5f);
    const D_Player& player = *PlayerDataStore::Instance().DPlayer;
    EXPECT_FLOAT_EQ(player.endlessHighestDistance, 2.5f);
    // The fraction is dropped, not rounded: 1234.7 is kept as 1234.
    EXPECT_EQ(player.endlessHighestScore, 1234);
    const UIManager& ui = UIManager::Instance();
    // A screen may still be loading after three steps, so either state proves that it was asked
    // for.
    EXPECT_TRUE(ui.IsRegistered("U_Settlement") || ui.IsLoading("U_Settlement"));
    EXPECT_TRUE(ui.IsRegistered("U_Popup5") || ui.IsLoading("U_Popup5")) << "a new best asks for its popup";
}

TEST_F(SceneGameCtrolTest, TunnelScalesDimTheRunsAmbientLight) {
    auto config = std::make_shared<CoreSoConfig>();
    auto weathers = std::make_shared<Weathers_SO>();
    Weather w;
    w.ambientColor = {0.8f, 0.6f, 0.4f, 1};
    weathers->NoonWathers = {w};
    // The same list serves every time of day, so the expected colour does not depend on which one
    // the run has.
    weathers->EveningWathers = weathers->NightWathers = weathers->NoonWathers;
    config->weathers_SO = weathers;
    M_Excel::SetCoreSoConfig(config);
    SceneGameCtrol& c = Make(GameMode::Endless);
    EXPECT_EQ(eng::RenderSettings::ambientLight(), w.ambientColor);
    c.SetAmbientScale(0.5f);
    EXPECT_EQ(eng::RenderSettings::ambientLight(), eng::Color(0.4f, 0.3f, 0.2f, 0.5f)) << "all four components";
    // Getting the full colour back shows that the scale applies to the weather's own colour.
    // Scaling the current light by 1 would leave it at half.
    c.SetAmbientScale(1);
    EXPECT_EQ(eng::RenderSettings::ambientLight(), w.ambientColor);
    EXPECT_TRUE(te.logs().Contains("timeOfDaySetting has no entry")) << "a short list is named, the sun stays white";
}

TEST_F(SceneGameCtrolTest, CrashPenaltyNeverGoesBelowZero) {
    SceneGameCtrol& c = Make(GameMode::Career);
    // A reference into the shared configs, so the assignments below write through to them. The
    // fixture does not reset them, which is why the last line restores the default.
    auto& rc = RemoteConfigManager::Instance().configs.rc_crash;
    rc = {1, 0, 2};  // from level 0 on, 2 s
    // 1 - 2 would be -1 and is held at 0, while 30 - 2 gives a plain 28.
    c.timeLeft = 1;
    c.ApplyCrashPenalty();
    EXPECT_EQ(c.timeLeft, 0);
    c.timeLeft = 30;
    c.ApplyCrashPenalty();
    EXPECT_EQ(c.timeLeft, 28);
    rc = RemoteConfigData{}.rc_crash;
}

TEST_F(SceneGameCtrolTest, PauseAndResumeTwiceStartOneCountdown) {
    te.RecordEvent<bool>(Events::GameReadyCompleted);
    SceneGameCtrol& c = Make(GameMode::Endless);
    te.ClearEvents();
    // The first argument says whether the game should run: false pauses, true resumes.
    c.SetPaused(false, false);
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    c.SetPaused(false, false);  // the same request again: ignored
    c.SetPaused(true, false);
    c.SetPaused(true, false);
    // Two resume calls give one event, so the second did not start another countdown beside the
    // first.
    EXPECT_EQ(te.events(), std::vector<std::string>{"GameReadyCompleted(true)"});
    EXPECT_EQ(eng::Time::TimeScale(), 0) << "the countdown runs in real time first";
    te.StepTime(1.0f);
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    // That makes 1.75 s in all, so the countdown ends somewhere after 1 s and by 1.75 s. It cannot
    // use scaled time, which stands still meanwhile.
    te.StepTime(0.75f);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    // A finished run is not paused.
    GameStateData::gameState = GameState::Finished;
    c.SetPaused(false, false);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
}

TEST_F(SceneGameCtrolTest, WithoutAnObstacleDirectorTheNextObstacleIsNone) {
    SceneGameCtrol& c = Make(GameMode::Endless);
    EXPECT_FALSE(c.HasObstacleDirector());
    // The start tests get the same -1 from a director without obstacle rows, so this value alone
    // does not tell whether a director exists.
    EXPECT_EQ(c.GetNextObstacleZ(), -1);
}

TEST_F(SceneGameCtrolTest, FirstGameTakesTheFirstWeatherAndLevelOneShowsNoEffects) {
    auto config = std::make_shared<CoreSoConfig>();
    auto weathers = std::make_shared<Weathers_SO>();
    for (const char* name : {"clear", "cloudy", "storm"}) {
        Weather w;
        w.weatherName = name;
        // All three share one type, so the rain expected further down does not depend on which
        // entry is picked.
        w.weatherType = 1;
        weathers->NoonWathers.push_back(w);
    }
    weathers->timeOfDaySetting.resize(3);
    weathers->timeOfDaySetting[0].directionalLightIntensity = 1.3f;
    config->weathers_SO = weathers;
    M_Excel::SetCoreSoConfig(config);
    GameStateData::timeOfDay = TimeOfDay::Noon;
    PlayerDataStore::Instance().DPlayer->currentCareerLevel = 1;

    SceneGameCtrol& c = Make(GameMode::Career);
    EXPECT_EQ(c.CurrentWeather().weatherName, "clear");
    EXPECT_FALSE(Trel_GM::firstGame);
    EXPECT_FALSE(c.EffectsChosen());
    EXPECT_FALSE(GameStateData::isRaining || GameStateData::isFog || GameStateData::isSnowing);
    // Level 1 must not use up the one-time choice, which is still open for the second controller
    // below.
    EXPECT_NE(eng::Preferences::Current().GetInt("weather_level_3", 0), 1);

    // From level 2 the first run has effects (a wet weather: rain).
    PlayerDataStore::Instance().DPlayer->currentCareerLevel = 2;
    // The preference goes from unset to 1 during this start, so the first effects are remembered
    // beyond this controller.
    SceneGameCtrol& second = Make(GameMode::Career);
    EXPECT_TRUE(second.EffectsChosen());
    EXPECT_TRUE(second.firstLevel3_weather);
    EXPECT_TRUE(GameStateData::isRaining);
    EXPECT_FALSE(GameStateData::isLensFlareActive) << "no flare in the rain";
    EXPECT_EQ(eng::Preferences::Current().GetInt("weather_level_3", 0), 1);
}

}  // namespace
