// The traffic spawner (counts, pacing, car choice, lanes) and the traffic cars (following and
// braking, overtakes, flashes, horn yielding, despawn), on a small test car template.

#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/Prefabs_SO.h"
#include "data/RemoteConfigManager.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/road/M_G_Road.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "gameplay/traffic/AICar.h"
#include "gameplay/traffic/CarLight.h"
#include "gameplay/traffic/TrafficManager.h"
#include "support/TestEngine.h"

#include "engine/asset/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using nlohmann::json;

// Drives the traffic spawner and its cars on a test engine with one car type, one bike and lane
// layouts built here. The fixture fills the shared stores and singletons that the traffic code
// reads; a test changes that state, calls InitTraffic to build the pool from it, and places cars
// with Spawn or SpawnOne. It then steps a car directly with FixedUpdate or lets the engine step
// everything. Location, direction and the remote spawn intervals take effect in Init, so they are
// set before it. Despawn returns a car to the pool, which lets one car serve many cases.
TrafficSegment Segment(const char* name, std::vector<float> lanes, std::vector<float> opposite = {}) {
    TrafficSegment s;
    s.segmentName = name;
    s.lanes = std::move(lanes);
    s.hasOppositeLanes = !opposite.empty();
    s.oppositeLanes = std::move(opposite);
    s.laneWidth = 3.5f;
    return s;
}

class TrafficTest : public ::testing::Test {
protected:
    TrafficTest() {
        // Cleared before LoadAll, so that loading cannot pick up values saved by an earlier test.
        eng::Preferences::Current().DeleteAll();
        PlayerDataStore::Instance().LoadAll();
        // Comes before the assignments below, so that the reset cannot undo them.
        GameStateData::ResetRun();
        GameStateData::gameMode = GameMode::Endless;
        GameStateData::difficultyMode = DifficultyMode::OneWay;
        GameStateData::location = Location::Highway;  // two one-way lanes
        GameStateData::timeOfDay = TimeOfDay::Noon;
        RemoteConfigManager::Instance().configs = RemoteConfigData{};
        RemoteConfigManager::Instance().configs.rc_aicd = {1, 1};

        config = std::make_shared<CoreSoConfig>();
        total = std::make_shared<GameTotal_SO>();
        // The order matters: the layout test removes entry 3, Generic_OneWay, and then expects
        // entry 0 in its place.
        total->trafficSegmentTypes = {Segment("City_TwoWay", {1.75f, 5.25f}, {-1.75f, -5.25f}),
                                      Segment("City_OneWay", {-5.25f, -1.75f, 1.75f, 5.25f}),
                                      Segment("Generic_TwoWay", {1.75f, 5.25f}, {-1.75f, -5.25f}),
                                      Segment("Generic_OneWay", {-1.75f, 1.75f})};
        // One car type at pool position 0, so every draw is that car.
        total->aiCarProbability = {1};
        config->gameTotal_SO = total;
        auto table = std::make_shared<TrafficCarExcelData>();
        // The row's namer leads to the template: with an empty template list, this is the name the
        // log line must give.
        table->ReadRows(json::parse(R"([{"id": 0, "indexID": 0, "namer": "TestTrafficCar"}])"), "cars");
        config->trafficCarExcelData = table;
        auto weathers = std::make_shared<Weathers_SO>();
        weathers->timeOfDaySetting.resize(3);
        config->weathers_SO = weathers;
        M_Excel::SetCoreSoConfig(config);
        M_Excel::comConstant = std::make_shared<ComConstant>();

        std::string error;
        auto prefabs = std::make_shared<Prefabs_SO>();
        auto car = eng::Template::Load(std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path() / "tests/assets/prefabs/TestTrafficCar.json",
                                       error);
        // A constructor cannot use ASSERT_TRUE, because the fatal form returns from the function
        // in a way constructors do not allow.
        EXPECT_TRUE(car) << error;
        prefabs->templates.push_back(car);
        M_Excel::trafficCarPrefabs_SO = prefabs;

        bike = engine.Create("Bike")->AddComponent<MotorMover>();
        SetBikeKmh(180);
        manager = &TrafficManager::Instance();
        manager->bike = bike;
        manager->forceRespawn = false;
    }

    // Bike speed is held as km/h divided by 2.5, so 180 km/h gives a maxSpeed of 72.
    void SetBikeKmh(float kmh) { bike->maxSpeed = kmh / 2.5f; }
    void PlaceBike(float x, float z) { bike->transform().SetPosition({x, 0, z}); }

    // Init with the callback counted; the spawner's own steps stay off unless asked for, so a
    // test places its cars itself.
    int InitTraffic(bool spawning = false) {
        // The count is read as soon as Init returns, so this fits only tests where the template
        // list is already set. The test that drops the list counts for itself while it steps the
        // engine.
        int calls = 0;
        manager->Init([&calls] { ++calls; });
        // Init has just turned the flag on, so it can be cleared only afterwards. Direct calls to
        // SpawnOne still work with it off.
        if (!spawning) manager->IsSpwan = false;
        return calls;
    }
    // Throws for a slot that was not built. The fixture's two lanes at 180 km/h give 8 cars, so
    // indexes 0 to 7 are valid there.
    AICar& Car(size_t i) { return *manager->vehiclePools.at(i).Get(); }
    bool LightShown(AICar& car, int i) { return car.lights[size_t(i)]->gameObject().activeSelf(); }

    // Declared first, so it is built before the constructor body needs it and destroyed after the
    // other members. It creates the bike, and the raw pointer below does not own it.
    test::TestEngine engine;
    std::shared_ptr<CoreSoConfig> config;
    std::shared_ptr<GameTotal_SO> total;
    MotorMover* bike = nullptr;
    TrafficManager* manager = nullptr;
};

TEST_F(TrafficTest, TargetRangeFollowsTheLayoutAndTheTopSpeed) {
    struct Case {
        TrafficSegment segment;
        float kmh;
        int min, max;
    };
    // The bounds fall as the top speed rises. Two lanes take 7 to 8 cars at 180 km/h, 6 to 7 at
    // 200, 5 to 6 at 299 and 4 to 5 at 320.
    const Case cases[] = {
        {Segment("one-way 2", {-1.75f, 1.75f}), 180, 7, 8},
        {Segment("one-way 2", {-1.75f, 1.75f}), 320, 4, 5},
        {Segment("one-way 2", {-1.75f, 1.75f}), 200, 6, 7},
        {Segment("one-way 2", {-1.75f, 1.75f}), 299, 5, 6},
        {Segment("one-way 4", {-5.25f, -1.75f, 1.75f, 5.25f}), 260, 7, 12},
        {Segment("two-way", {1.75f, 5.25f}, {-1.75f, -5.25f}), 249, 5, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.segment.segmentName << " at " << c.kmh);
        // Set directly, so the counts are tested without a pool or a choice of layout.
        manager->segment = c.segment;
        manager->ComputeCounts(c.kmh);
        EXPECT_EQ(manager->minNumberOfTrafficVehicles, c.min);
        EXPECT_EQ(manager->maxNumberOfTrafficVehicles, c.max);
        // The target starts at 2 whatever the bounds are; it moves up to the minimum only with
        // StartTrafficGrowth.
        EXPECT_EQ(manager->targetTrafficVehicleCount, 2);
    }
}

TEST_F(TrafficTest, LayoutByDirectionAndLocationAndAnUnknownOneFallsBackToTheFirst) {
    struct Case {
        DifficultyMode mode;
        Location location;
        const char* name;
    };
    const Case cases[] = {{DifficultyMode::TwoWay, Location::City, "City_TwoWay"},
                          {DifficultyMode::TwoWay, Location::Desert, "Generic_TwoWay"},
                          {DifficultyMode::OneWay, Location::City, "City_OneWay"},
                          {DifficultyMode::OneWay, Location::Winter, "Generic_OneWay"}};
    for (const Case& c : cases) {
        GameStateData::difficultyMode = c.mode;
        GameStateData::location = c.location;
        manager->SelectRoadType();
        EXPECT_EQ(manager->GetSegment().segmentName, c.name);
    }
    // Entry 3 is Generic_OneWay, the layout that the last case has just selected. Its mode and
    // location still stand, so the next call looks for it in vain.
    total->trafficSegmentTypes.erase(total->trafficSegmentTypes.begin() + 3);
    // Cleared so that the name found below can only come from the failed lookup.
    engine.logs().Clear();
    manager->SelectRoadType();
    EXPECT_EQ(manager->GetSegment().segmentName, "City_TwoWay");
    EXPECT_TRUE(engine.logs().Contains("Generic_OneWay")) << "the missing layout is named";
}

TEST_F(TrafficTest, InitBuildsThePoolHiddenAndNumbersItInOrder) {
    ASSERT_EQ(InitTraffic(true), 1);
    EXPECT_TRUE(manager->IsSpwan);
    EXPECT_EQ(manager->GetSegment().segmentName, "Generic_OneWay") << "one-way outside the city";
    // One slot and max 8 (two lanes, 180 km/h): 1 + 7 cars.
    ASSERT_EQ(manager->vehiclePools.size(), 8u);
    for (size_t i = 0; i < manager->vehiclePools.size(); ++i) {
        AICar& car = Car(i);
        EXPECT_EQ(car.trafficIndex, int(i));
        EXPECT_FALSE(car.isActive);
        EXPECT_FALSE(car.transform().Find("body")->gameObject().activeInHierarchy()) << "a pooled car is not drawn";
        EXPECT_FALSE(car.groundGlow->activeInHierarchy());
        EXPECT_FLOAT_EQ(car.GetZ(), -5000);
        EXPECT_FLOAT_EQ(car.bikeHalfWidth, bike->halfWidth);
    }
    EXPECT_EQ(manager->activeTrafficVehicleCount, 0) << "pooling never lowers the count";
    // A full timer means the first step does not wait out an interval.
    EXPECT_FLOAT_EQ(manager->spawnTimer, manager->spawnInterval) << "the first spawn comes at the first step";
    EXPECT_TRUE(engine.logs().Contains("vehiclePools===8==cha==7"));
}

TEST_F(TrafficTest, NoCarTypesCallsBackAtOnceWithoutAPool) {
    // A table without rows leaves nothing to pool. Init must still call back, or whoever waits on
    // it would hang, and the spawner must stay off.
    config->trafficCarExcelData = std::make_shared<TrafficCarExcelData>();
    ASSERT_EQ(InitTraffic(true), 1);
    EXPECT_TRUE(manager->vehiclePools.empty());
    EXPECT_FALSE(manager->IsSpwan);
}

TEST_F(TrafficTest, ACarTemplateMissingFromTheListIsSkipped) {
    // An empty list, unlike the null one in the next test, counts as present, so Init does not
    // wait and calls back before it returns.
    M_Excel::trafficCarPrefabs_SO = std::make_shared<Prefabs_SO>();
    ASSERT_EQ(InitTraffic(), 1);
    EXPECT_TRUE(manager->vehiclePools.empty());
    EXPECT_EQ(engine.logs().Count("\"TestTrafficCar\""), 1u) << "one line names the missing template";
}

TEST_F(TrafficTest, TheTemplateListIsLoadedWhenMissingAndTheCallbackAlwaysComes) {
    M_Excel::trafficCarPrefabs_SO.reset();
    int calls = 0;
    // Called directly because InitTraffic would return its count before the list has been loaded.
    manager->Init([&calls] { ++calls; });
    EXPECT_TRUE(engine.StepUntil([&] { return calls > 0; }, 120)) << "no endless wait on the template list";
    // A few more steps, to show that the callback does not come a second time.
    engine.Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TrafficTest, SpawnIntervalReachingZeroSwitchesToASpawnEveryStep) {
    RemoteConfigManager::Instance().configs.rc_aicd = {0, 0};
    InitTraffic(true);
    EXPECT_FLOAT_EQ(manager->spawnInterval, 0);
    EXPECT_FALSE(manager->forceRespawn);
    // Init leaves the flag off even with an interval of 0; it is the first step that switches it.
    manager->FixedUpdate();
    EXPECT_TRUE(manager->forceRespawn);

    // A floor above 0 is kept: the interval shrinks by 0.2 a spawn down to it.
    RemoteConfigManager::Instance().configs.rc_aicd = {1, 1};
    InitTraffic(true);
    EXPECT_EQ(manager->vehiclePools.size(), 8u) << "a second Init replaces the pool";
    // Lowered by hand to leave room below the starting interval of 1. The first spawn then gives 1
    // - 0.2 = 0.8, and from 0.6 the next would give 0.4 but is held at 0.5.
    manager->minSpawnInterval = 0.5f;
    // Past the interval, so the very next step spawns and shortens it.
    manager->spawnTimer = 2;
    manager->FixedUpdate();
    EXPECT_FLOAT_EQ(manager->spawnInterval, 0.8f);
    manager->spawnInterval = 0.6f;
    manager->spawnTimer = 2;
    manager->FixedUpdate();
    EXPECT_FLOAT_EQ(manager->spawnInterval, 0.5f);
    EXPECT_FALSE(manager->forceRespawn);

    // The first call takes the floor from 0.5 to 0; the second would make it -0.5 and must leave
    // it at 0.
    manager->ReduceMinInterval(0.5f);
    manager->ReduceMinInterval(0.5f);
    EXPECT_FLOAT_EQ(manager->minSpawnInterval, 0) << "the police never take the floor below 0";
}

TEST_F(TrafficTest, TheTargetGrowsEveryTwentySecondsOfThrottleAndWrapsToTheMinimum) {
    InitTraffic(true);  // min 7, max 8
    manager->forceRespawn = false;
    // The test steps about 110 seconds in all, so a timer that must reach 1000 never triggers a
    // spawn.
    manager->spawnInterval = manager->minSpawnInterval = 1000;  // no spawns in the way
    engine.StepTime(30, 0.02f);
    EXPECT_EQ(manager->targetTrafficVehicleCount, 2) << "no growth before the first throttle";
    manager->StartTrafficGrowth();
    EXPECT_EQ(manager->targetTrafficVehicleCount, 7);
    engine.StepTime(19.9f, 0.02f);
    manager->StartTrafficGrowth();  // later calls change nothing
    EXPECT_EQ(manager->targetTrafficVehicleCount, 7);
    // 19.9 + 0.2 seconds passes the 20 second mark counted from the first call. Had the second
    // call restarted the clock, the target would still be 7 here.
    engine.StepTime(0.2f, 0.02f);
    EXPECT_EQ(manager->targetTrafficVehicleCount, 8);
    // Now 40.2 seconds in, past the second mark: 8 + 1 is above the maximum, so the target returns
    // to 7.
    engine.StepTime(20.1f, 0.02f);
    EXPECT_EQ(manager->targetTrafficVehicleCount, 7) << "past the maximum it starts over";
    GameStateData::gameState = GameState::Finished;
    engine.StepTime(40, 0.02f);
    EXPECT_EQ(manager->targetTrafficVehicleCount, 7) << "a finished run stops the spawner";
}

TEST_F(TrafficTest, AFailedCareerLevelSlowsItsTrafficOnTheNextTry) {
    GameStateData::gameMode = GameMode::Career;
    RemoteConfigManager::Instance().configs.rc_aicd = {2, 2};
    InitTraffic();
    EXPECT_FLOAT_EQ(manager->spawnInterval, 2);
    EXPECT_FLOAT_EQ(manager->minSpawnInterval, 2);

    PlayerDataStore::Instance().DPlayer->careerLevelCompleted.push_back(CareerLevelCompleted{0, 1});
    InitTraffic();
    // The interval is raised by more than its floor, from 2 to 2.4 against 2 to 2.2, so a single
    // spawn's step of 0.2 brings it down to the floor.
    EXPECT_FLOAT_EQ(manager->spawnInterval, 2.4f);
    EXPECT_FLOAT_EQ(manager->minSpawnInterval, 2.2f);
    EXPECT_FALSE(manager->forceRespawn);

    // The novice band replaces both and takes no bonus.
    RemoteConfigManager::Instance().configs.rc_metauser = {1};
    // With both ends at 3 the band has one possible value. The failed level is still recorded, so
    // a result of exactly 3 shows that its bonus is not added.
    PlayerDataStore::Instance().DCommon->noob_vet_min = 3;
    PlayerDataStore::Instance().DCommon->noob_vet_max = 3;
    InitTraffic();
    EXPECT_FLOAT_EQ(manager->spawnInterval, 3);
    EXPECT_FLOAT_EQ(manager->minSpawnInterval, 3);
}

TEST_F(TrafficTest, ShortRemoteListsReadAsDefaults) {
    RemoteConfigManager::Instance().configs.rc_aicd = {};
    RemoteConfigManager::Instance().configs.rc_metauser = {};
    ASSERT_EQ(InitTraffic(), 1);
    // A missing entry reads as 0, and an interval of 0 later leads to a spawn every step.
    EXPECT_FLOAT_EQ(manager->spawnInterval, 0);
}

TEST_F(TrafficTest, LaneIsFreeOutsideTheCarsLengthAndTheGap) {
    InitTraffic();
    AICar& car = Car(1);
    // The first two arguments are the lane index and the side, the third is x and the fifth z; the
    // last says whether the car may change lanes by itself.
    car.Spawn(1, false, 1.75f, 0, 100, false);
    // Reach: frontLength 2.5 + aiLanesDis 30.
    struct Case {
        int lane;
        bool opposite;
        float z;
        bool free;
    };
    // The reach of 32.5 around z 100 ends at 67.5 and 132.5, and the first four cases lie 0.1 to
    // either side of those ends. The last two show that another lane, or the same index on the
    // other side of the road, does not clash.
    const Case cases[] = {{1, false, 132.4f, false}, {1, false, 132.6f, true}, {1, false, 67.6f, false}, {1, false, 67.4f, true},
                          {0, false, 100, true},     {1, true, 100, true}};
    for (const Case& c : cases) EXPECT_EQ(manager->IsLaneFree(c.lane, c.opposite, c.z), c.free) << c.lane << " " << c.z;

    car.occupyingLaneId = 0;  // moving over: both lanes are taken
    EXPECT_FALSE(manager->IsLaneFree(0, false, 100));
    car.Despawn(true);
    EXPECT_TRUE(manager->IsLaneFree(1, false, 100)) << "a pooled car takes no lane";
    EXPECT_EQ(manager->activeTrafficVehicleCount, 0);
}

TEST_F(TrafficTest, OneWayKeepsAWayThroughExceptForOneSpawnInTen) {
    GameStateData::location = Location::City;  // four one-way lanes
    InitTraffic();
    // High enough that a refused spawn below is due to the lane rule and not to a full road.
    manager->targetTrafficVehicleCount = 10;
    PlaceBike(0, 0);
    // New cars appear 170 m ahead of the bike, so this one blocks lane 2 exactly where they would
    // be placed.
    Car(1).Spawn(2, false, 1.75f, 0, 170, false);

    struct Case {
        int occupyingLanes;
        int minSpawns, maxSpawns;
    };
    // With an allowance of 1 the car already there uses it up, so about one try in ten passes:
    // some 20 of 200, with 5 and 40 as wide limits for chance. With 3 there is room left and each
    // of the 200 tries must succeed.
    const Case cases[] = {{1, 5, 40}, {3, 200, 200}};
    for (const Case& c : cases) {
        total->occupyingLanes = c.occupyingLanes;
        int spawned = 0;
        for (int i = 0; i < 200; ++i) {
            if (!manager->SpawnOne()) continue;
            ++spawned;
            EXPECT_NE(Car(0).laneId, 2) << "never into the taken lane";
            // Put back at once, so the next try finds the same car free and again sees only the
            // one blocked lane.
            Car(0).Despawn(true);
        }
        EXPECT_GE(spawned, c.minSpawns) << c.occupyingLanes;
        EXPECT_LE(spawned, c.maxSpawns) << c.occupyingLanes;
    }
}

TEST_F(TrafficTest, SpawnHonoursTheTargetAndPlacesCarsAheadOnTheirSide) {
    GameStateData::difficultyMode = DifficultyMode::TwoWay;
    InitTraffic();
    PlaceBike(1.75f, 1000);
    manager->targetTrafficVehicleCount = 0;
    EXPECT_FALSE(manager->SpawnOne());

    manager->targetTrafficVehicleCount = 10;
    int oncoming = 0;
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(manager->SpawnOne());
        AICar& car = Car(0);
        // The bike is at z 1000 and cars are placed 170 m ahead of it.
        EXPECT_FLOAT_EQ(car.GetZ(), 1170);
        const auto& lanes = car.isOnOppositeLane ? manager->segment.oppositeLanes : manager->segment.lanes;
        ASSERT_GE(car.laneId, 0);
        EXPECT_FLOAT_EQ(car.GetX(), lanes[size_t(car.laneId)]);
        if (car.isOnOppositeLane) {
            ++oncoming;
            EXPECT_FALSE(car.canChangeLane) << "an oncoming car never changes lanes";
            EXPECT_FLOAT_EQ(car.curSpeed, 20);
        } else {
            // For a maxSpeed of 72 the limits are 14.4 and 36 cut to whole numbers, so a car on
            // the rider's side drives at 14 or more and below 36.
            EXPECT_GE(car.curSpeed, std::trunc(0.2f * bike->maxSpeed));
            EXPECT_LT(car.curSpeed, std::trunc(0.5f * bike->maxSpeed));
        }
        car.Despawn(true);
    }
    // The side is drawn at random; the limits are wide so that chance does not fail the test, yet
    // they catch a draw that favours one side heavily.
    EXPECT_GT(oncoming, 20);
    EXPECT_LT(oncoming, 80);

    // Left-hand traffic swaps the sides' lane lists.
    total->driveOnLeft = true;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(manager->SpawnOne());
        AICar& car = Car(0);
        const auto& lanes = car.isOnOppositeLane ? manager->segment.lanes : manager->segment.oppositeLanes;
        EXPECT_FLOAT_EQ(car.GetX(), lanes[size_t(car.laneId)]);
        car.Despawn(true);
    }
}

TEST_F(TrafficTest, CarChoiceByWeightsAndTheAllowedPositions) {
    InitTraffic();
    manager->targetTrafficVehicleCount = 10;
    total->aiCarProbability = {0, 0, 0, 0, 5};  // always position 4
    // The weights were replaced after Init, so their sum has to be set to match them.
    manager->totalCarWeight = 5;
    EXPECT_EQ(manager->GetFreeCar(), nullptr) << "position 4 is not in the fixed set";

    GameStateData::gameMode = GameMode::TimeTrial;
    RemoteConfigManager::Instance().configs.rc_policecar = 1;
    EXPECT_EQ(manager->GetFreeCar(), &Car(4)) << "the escape table allows it";
    // With its one car in use the position yields nothing; no other type is taken in its place.
    Car(4).Spawn(0, false, -1.75f, 0, 100, false);
    EXPECT_EQ(manager->GetFreeCar(), nullptr) << "its only car is on the road";

    struct Case {
        int escapes, position;
        bool allowed;
    };
    // The allowed positions do not simply grow with the escapes: 16 is out at 5 escapes and in at
    // 6, while 13 is in at 2 and out at 10.
    const Case cases[] = {{0, 6, false}, {1, 15, true}, {2, 13, true}, {5, 16, false}, {6, 16, true},
                          {10, 13, false}, {11, 19, true}, {11, 20, false}};
    for (const Case& c : cases) {
        const uint32_t set = TrafficManager::EscapeSet(c.escapes);
        // The set is a bit mask in which bit n stands for position n. The test for 32 comes first
        // because a shift by 32 or more is undefined.
        EXPECT_EQ(c.position < 32 && ((set >> c.position) & 1u), c.allowed) << c.escapes << " escapes, position " << c.position;
    }
}

TEST_F(TrafficTest, BrakingFactorByGap) {
    struct Case {
        float gap, factor;
    };
    // The values follow (40 - gap) * 0.0325, held at 1: a gap of 20 gives 0.65, and 9.23 gives
    // 30.77 * 0.0325, just over 1. From 40 m on there is no braking.
    const Case cases[] = {{39, 0.0325f}, {20, 0.65f}, {9.23f, 1}, {2, 1}, {40, 0}};
    for (const Case& c : cases) EXPECT_NEAR(AICar::BrakeFactorForGap(c.gap), c.factor, 1e-5f) << c.gap;
}

TEST_F(TrafficTest, FollowingBrakesButNeverBelowTheCarAheadLessThreeKmh) {
    InitTraffic();
    engine.Step();  // a frame time for the direct calls below
    PlaceBike(-1.75f, 0);
    AICar& ahead = Car(1);
    AICar& follower = Car(2);
    ahead.Spawn(0, false, -1.75f, 0, 100, false);
    // Set after Spawn, which picks a speed of its own.
    ahead.curSpeed = 10;
    // Gap 20 m: follower front at 77.5, the car ahead's rear at 97.5.
    struct Case {
        float own, expected;
    };
    const float dt = eng::Time::DeltaTime();
    // The floor is the leading car's 10 less 3 km/h, and 3 / 2.5 is 1.2, so 8.8. From 30 one step
    // of braking stays above it, from 9 it stops at the floor, and a car at 5 is lifted to 8.8.
    const Case cases[] = {{30, 30 - 0.65f * 60 * dt}, {9, 10 - 1.2f}, {5, 10 - 1.2f}};
    for (const Case& c : cases) {
        follower.Spawn(0, false, -1.75f, 0, 75, false);
        follower.curSpeed = c.own;
        follower.FixedUpdate();
        EXPECT_NEAR(follower.brakeFactor, 0.65f, 1e-5f);
        EXPECT_NEAR(follower.curSpeed, c.expected, 1e-4f) << c.own;
        EXPECT_EQ(follower.backLightState, 2);
        follower.Despawn(true);
    }

    // Far behind: back to cruising, tail lights off at noon.
    follower.Spawn(0, false, -1.75f, 0, 20, false);
    // Just below cruising speed, so that speeding up again can be seen after one step.
    follower.curSpeed = follower.cruiseSpeed - 1;
    follower.FixedUpdate();
    EXPECT_FLOAT_EQ(follower.brakeFactor, 0);
    EXPECT_GT(follower.curSpeed, follower.cruiseSpeed - 1);
    EXPECT_EQ(follower.backLightState, 0);
}

TEST_F(TrafficTest, OvertakeCountsOnlyInsideTheWindowBehindAndBeside) {
    InitTraffic();
    PlaceBike(0, 500);
    struct Case {
        float dz, dx;
        bool counted;
    };
    // Window: 2 m to 8.5 m behind; laterally within 0.246 + 1 + 1.
    const Case cases[] = {{-1.9f, 0, false}, {-2.1f, 0, true}, {-8.4f, 0, true}, {-8.6f, 0, false},
                          {-5, 2.2f, true},  {-5, -2.2f, true}, {-5, 2.3f, false}, {3, 0, false}};
    for (const Case& c : cases) {
        AICar& car = Car(1);
        // The window above holds for a length of 5 instead of the template's 2.5, so it is set
        // before the step that reads it.
        car.frontLength = 5;
        car.Spawn(0, false, c.dx, 0, 500 + c.dz, false);
        car.FixedUpdate();
        EXPECT_EQ(car.overtakeCounted, c.counted) << c.dz << " " << c.dx;
        // Counted cases are followed by ones that must not count, so the mark has to be gone by
        // the time the car is back on the road.
        car.Despawn(true);
    }
    GameStateData::motorState = MotorState::Blinking;
    AICar& car = Car(1);
    // 5 m behind and in line with the bike, which counts in the table above, so only the blinking
    // can prevent it here.
    car.Spawn(0, false, 0, 0, 495, false);
    car.FixedUpdate();
    EXPECT_FALSE(car.overtakeCounted) << "not while the rider blinks";
}

TEST_F(TrafficTest, AnOncomingCarAtDuskFlashesOncePerSpawn) {
    GameStateData::timeOfDay = TimeOfDay::Evening;
    GameStateData::difficultyMode = DifficultyMode::TwoWay;
    InitTraffic();
    PlaceBike(-1.75f, 0);
    // Puts the rider in the oncoming car's own lane, so that the two face each other.
    bike->isOnOppositeLane = true;
    bike->laneId = 0;
    AICar& car = Car(1);
    // 55 m ahead, in the middle of the 40 to 70 m window.
    car.Spawn(0, true, -1.75f, 0, 55, false);
    car.FixedUpdate();
    EXPECT_TRUE(car.flashDone);
    car.Despawn(true);
    car.Spawn(0, true, -1.75f, 0, 55, false);
    EXPECT_FALSE(car.flashDone) << "a fresh spawn may flash again";
    car.Despawn(true);

    // Changed without another Init, so the car has to follow the time of day as it stands when it
    // is spawned or stepped.
    GameStateData::timeOfDay = TimeOfDay::Noon;
    car.Spawn(0, true, -1.75f, 0, 55, false);
    car.FixedUpdate();
    EXPECT_FALSE(car.flashDone) << "never at noon";
    car.Despawn(true);

    GameStateData::timeOfDay = TimeOfDay::Night;
    car.Spawn(0, true, -1.75f, 0, 75, false);
    car.FixedUpdate();
    EXPECT_FALSE(car.flashDone) << "only between 40 and 70 m";
}

TEST_F(TrafficTest, AHonkingCarSoundsItsOwnHornOnlyWhileFacingTheRider) {
    GameStateData::difficultyMode = DifficultyMode::TwoWay;
    InitTraffic();
    PlaceBike(-1.75f, 0);
    bike->isOnOppositeLane = true;
    bike->laneId = 0;
    AICar& car = Car(1);
    int honkers = 0;
    for (int i = 0; i < 40; ++i) {
        car.Spawn(0, true, -1.75f, 0, 55, false);
        // Honking is drawn anew at each spawn. The wide limits below only show that it happens
        // sometimes and not always.
        honkers += car.honking_4;
        car.Despawn(true);
    }
    EXPECT_GT(honkers, 5);
    EXPECT_LT(honkers, 35);

    car.Spawn(0, true, -1.75f, 0, 55, false);
    // Forced on, so the rest of this part does not depend on the draw.
    car.honking_4 = true;
    auto* source = car.GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    car.FixedUpdate();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    car.transform().SetLocalPosition({-1.75f, 0, 30});
    car.FixedUpdate();
    EXPECT_FALSE(source->isPlaying()) << "out of the 40..70 m window it stops";
    car.transform().SetLocalPosition({-1.75f, 0, 55});
    // Back inside the window, so that the horn can sound again before Despawn has to silence it.
    car.FixedUpdate();
    car.Despawn(true);
    EXPECT_FALSE(source->isPlaying()) << "a pooled car is silent";

    car.hornType = TrafficKind::Truck;
    // Repeated because a single silent spawn could be chance; for a car the same draw honks some
    // of the time.
    for (int i = 0; i < 20; ++i) {
        car.Spawn(0, true, -1.75f, 0, 55, false);
        EXPECT_FALSE(car.honking_4) << "only cars honk on their own";
        car.Despawn(true);
    }
}

TEST_F(TrafficTest, FlashTimelineEndsInTheTimeOfDayState) {
    GameStateData::timeOfDay = TimeOfDay::Night;
    InitTraffic();
    PlaceBike(-1.75f, 0);
    AICar& car = Car(1);
    car.Spawn(0, true, -1.75f, 0, 60, false);
    ASSERT_TRUE(LightShown(car, AICar::ShortLeft)) << "oncoming head lights at night";
    car.StartFlash(1);  // on 0.3, off 0.1, on 0.6, then back
    struct Sample {
        float at;
        bool head;
    };
    // The lights are on until 0.3, off until 0.4 and on again until 1.0, so 0.35 falls in the dark
    // part and 0.95 just before the end.
    const Sample samples[] = {{0.2f, true}, {0.35f, false}, {0.5f, true}, {0.95f, true}};
    float t = 0;
    for (const Sample& s : samples) {
        // The sample times count from the start of the flash, so only the difference to the last
        // one is stepped.
        engine.StepTime(s.at - t, 0.01f);
        t = s.at;
        EXPECT_EQ(LightShown(car, AICar::ShortLeft), s.head) << s.at;
        EXPECT_TRUE(car.IsFlashing());
    }
    // 1.05 seconds in, just past the end of the pattern.
    engine.StepTime(0.1f, 0.01f);
    EXPECT_FALSE(car.IsFlashing());
    EXPECT_TRUE(LightShown(car, AICar::ShortLeft)) << "head lights stay on at night after the flash";
    EXPECT_TRUE(LightShown(car, AICar::ShortRight));
    EXPECT_TRUE(car.groundGlow->activeSelf()) << "the night glow comes back";

    car.StartFlash(7);
    EXPECT_FALSE(car.IsFlashing()) << "patterns past 3 flash nothing";
}

TEST_F(TrafficTest, AtNoonATunnelLightsOncomingHeadlightsAndTailLights) {
    GameStateData::difficultyMode = DifficultyMode::TwoWay;
    InitTraffic();
    M_G_Road* road = engine.Create("Road")->AddComponent<M_G_Road>();
    road->SetEnabled(false);  // only its tunnel flags are in play
    road->isTunnelActive = true;
    road->tunnelCenterZ = 1000;
    AICar& oncoming = Car(1);
    AICar& same = Car(2);
    PlaceBike(0, 0);
    oncoming.Spawn(0, true, -1.75f, 0, 100, false);
    same.Spawn(0, false, 1.75f, 0, 20, false);
    EXPECT_FALSE(LightShown(oncoming, AICar::ShortLeft)) << "no headlights at noon";

    struct Step {
        float bikeZ;
        bool head;
        int tail;
    };
    // The lights hang on more than the car's distance from the tunnel centre at 1000: with the
    // bike at 700 the oncoming car is 200 m from it and dark, with the bike at 1200 it is 300 m
    // away and lit.
    const Step steps[] = {{700, false, 0}, {800, true, 1}, {1200, true, 1}, {1260, false, 0}};
    for (const Step& st : steps) {
        PlaceBike(0, st.bikeZ);
        // Both cars move along with the bike, which keeps them ahead of it and well inside the
        // range where cars stay on the road.
        oncoming.transform().SetLocalPosition({-1.75f, 0, st.bikeZ + 100});
        same.transform().SetLocalPosition({1.75f, 0, st.bikeZ + 20});
        oncoming.FixedUpdate();
        same.FixedUpdate();
        EXPECT_EQ(LightShown(oncoming, AICar::ShortLeft), st.head) << st.bikeZ;
        EXPECT_EQ(LightShown(oncoming, AICar::ShortRight), st.head) << st.bikeZ;
        EXPECT_EQ(same.backLightState, st.tail) << st.bikeZ;
    }
}

TEST_F(TrafficTest, TheHornMakesCarsAheadYieldExceptTrucks) {
    GameStateData::location = Location::City;  // four one-way lanes
    InitTraffic();
    PlaceBike(-1.75f, 0);
    // The rider shares lane 1 with the car that is placed 30 m ahead.
    bike->laneId = 1;
    bike->isHorning = true;
    struct Case {
        TrafficKind kind;
        bool yields;
    };
    const Case cases[] = {{TrafficKind::Car, true}, {TrafficKind::Bus, true}, {TrafficKind::Truck, false}};
    for (const Case& c : cases) {
        AICar& car = Car(1);
        car.hornType = c.kind;
        // Spawned without leave to change lanes by itself, so a change that does begin comes from
        // the horn.
        car.Spawn(1, false, -1.75f, 0, 30, false);
        car.FixedUpdate();
        EXPECT_EQ(car.laneState == LaneState::ChangingLane, c.yields) << int(c.kind);
        if (c.yields) {
            // Both neighbouring lanes are free, so either is right. The signal must match the
            // choice: a higher index lies to the right, since x grows with it in this layout.
            EXPECT_TRUE(car.occupyingLaneId == 0 || car.occupyingLaneId == 2);
            EXPECT_EQ(car.rightSignalOn, car.occupyingLaneId == 2);
            EXPECT_EQ(car.leftSignalOn, car.occupyingLaneId == 0);
        }
        car.Despawn(true);
    }
}

TEST_F(TrafficTest, ALaneChangeEndsOnTheTargetLaneWithTheSignalsOff) {
    GameStateData::location = Location::City;
    InitTraffic();
    PlaceBike(0, 0);
    AICar& car = Car(1);
    // Leave to change lanes is given here. Lane 0 is the outermost, so lane 1 is its only
    // neighbour.
    car.Spawn(0, false, -5.25f, 0, 50, true);
    car.FixedUpdate();
    ASSERT_EQ(car.laneState, LaneState::ChangingLane) << "from lane 0 the change goes to lane 1";
    EXPECT_EQ(car.occupyingLaneId, 1);
    EXPECT_TRUE(car.rightSignalOn);
    EXPECT_FALSE(car.canChangeLane);
    EXPECT_FALSE(manager->IsLaneFree(1, false, 50)) << "the target lane is taken during the change";
    const float sideways = car.laneChangeSpeed;
    EXPECT_GE(sideways, 0.5f);
    EXPECT_LE(sideways, 1.2f);
    // The lanes are 3.5 m apart; the limit allows time for 4 m at 60 steps a second, plus 60
    // spare. At the slowest speed of 0.5 that is 480 + 60 = 540 steps.
    EXPECT_TRUE(engine.StepUntil([&] { return car.laneState == LaneState::GoingForward; }, int(4 / sideways * 60) + 60));
    EXPECT_EQ(car.laneId, 1);
    EXPECT_EQ(car.occupyingLaneId, -1);
    // The car has to land on the lane itself: stopping a little short or past it would add up over
    // later changes.
    EXPECT_FLOAT_EQ(car.GetX(), -1.75f);
    EXPECT_FALSE(car.leftSignalOn || car.rightSignalOn);

    // A one-lane layout never changes lanes.
    manager->segment = Segment("one", {0});
    car.Despawn(true);
    car.Spawn(0, false, 0, 0, 50, true);
    car.FixedUpdate();
    EXPECT_EQ(car.laneState, LaneState::GoingForward);
}

TEST_F(TrafficTest, CarsLeaveTheRoadFiftyMetresBehindOrFourHundredFiftyAhead) {
    InitTraffic();
    PlaceBike(0, 1000);
    struct Case {
        float dz;
        bool kept;
    };
    // The limits are taken from the bike's z, 50 m behind and 450 m ahead, with a case 0.1 m to
    // either side of each.
    const Case cases[] = {{-49.9f, true}, {-50.1f, false}, {449.9f, true}, {450.1f, false}};
    for (const Case& c : cases) {
        AICar& car = Car(1);
        car.Spawn(0, false, 5, 0, 1000 + c.dz, false);
        ASSERT_EQ(manager->activeTrafficVehicleCount, 1);
        car.FixedUpdate();
        EXPECT_EQ(car.isActive, c.kept) << c.dz;
        EXPECT_EQ(manager->activeTrafficVehicleCount, c.kept ? 1 : 0);
        // The others have already gone back to the pool by themselves. Each case must end with no
        // car on the road, because the next one expects a count of 1.
        if (c.kept) car.Despawn(true);
    }
}

TEST_F(TrafficTest, CarsDriveTheirWayAndHaltWhileTheRiderIsCrashed) {
    GameStateData::difficultyMode = DifficultyMode::TwoWay;
    InitTraffic();
    PlaceBike(0, 0);
    AICar& same = Car(1);
    AICar& oncoming = Car(2);
    same.Spawn(0, false, 1.75f, 0, 100, false);
    oncoming.Spawn(0, true, -1.75f, 0, 100, false);
    // Both are set, because a car whose current speed differs from its cruising speed works its
    // way back to the latter.
    same.curSpeed = same.cruiseSpeed = 20;
    engine.StepTime(1.0f);
    // From 100, one second at 20 leads to 120 on the rider's side and 80 for the oncoming car,
    // whose speed is fixed at 20. The tolerance covers about one step.
    EXPECT_NEAR(same.GetZ(), 120, 0.5f);
    EXPECT_NEAR(oncoming.GetZ(), 80, 0.5f);
    bike->isCrashed = true;
    engine.StepTime(1.0f);
    EXPECT_NEAR(same.GetZ(), 120, 0.5f);
    EXPECT_NEAR(oncoming.GetZ(), 80, 0.5f);
    bike->isCrashed = false;

    // The run controller's pauses: a pop-up, and a finished run the HUD has paused. Kept
    // disabled, so only its flags are in play.
    SceneGameCtrol* ctrl = engine.Create("Ctrl")->AddComponent<SceneGameCtrol>();
    ctrl->SetEnabled(false);
    struct Case {
        bool pop4Pause, finished, isPause, moves;
    };
    // The pop-up flag stops traffic by itself. The other pause needs a finished run as well:
    // neither finished alone nor isPause alone holds the cars.
    const Case cases[] = {{true, false, false, false}, {false, true, true, false}, {false, true, false, true}, {false, false, true, true}};
    for (const Case& c : cases) {
        ctrl->pop4Pause = c.pop4Pause;
        ctrl->isPause = c.isPause;
        GameStateData::gameState = c.finished ? GameState::Finished : GameState::Running;
        const float before = same.GetZ();
        engine.StepTime(0.5f);
        // Half a second at 20 covers about 10 m, so 5 m parts driving cars clearly from halted
        // ones.
        EXPECT_EQ(same.GetZ() > before + 5, c.moves) << c.pop4Pause << c.finished << c.isPause;
    }
}

TEST_F(TrafficTest, TemplateHornTypeByValueOrNameAndBadOnesFailTheLoad) {
    struct Case {
        json value;
        bool loads;
        TrafficKind kind;
    };
    // 2 is a Truck while 1.5 gives a Bus, so a fraction is cut off and not rounded. The kind in a
    // row that fails to load is never compared.
    const Case cases[] = {{2, true, TrafficKind::Truck}, {"Bus", true, TrafficKind::Bus}, {3, false, {}}, {"Lorry", false, {}}, {1.5, true, TrafficKind::Bus}};
    for (const Case& c : cases) {
        // The JSON library turns a braced list of pairs that start with a string into an object.
        // The extra braces around the component therefore make an array with one object in it.
        json node = {{"name", "Car"}, {"components", {{{"type", "AICar"}, {"hornType", c.value}}}}};
        std::string error;
        eng::GameObject* object = eng::InstantiateNode(node, "car.json", nullptr, &error);
        EXPECT_EQ(object != nullptr, c.loads) << c.value.dump() << " " << error;
        if (object) {
            EXPECT_EQ(object->GetComponent<AICar>()->hornType, c.kind);
        } else {
            // A failed load must name the key at fault, not merely return null.
            EXPECT_NE(error.find("hornType"), std::string::npos) << error;
        }
    }
}

}  // namespace
