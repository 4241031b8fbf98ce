/*
 * Rides a MotorMover through a small test engine and checks speed, gears, road borders, wheelies,
 * traffic hits, crashes, revival and lights. The fixture sets up a running controller and MakeBike
 * adds a bike steered by its auto-ride fields. Tests write the mover's fields directly, step the
 * engine or call a handler, then read back the fields, GameStateData, recorded events or the log.
 * GameStateData, M_Excel and the player store outlive a test: TearDown resets the first two, and
 * tests that fill the store empty it themselves. To place a moving bike, set lastLocalPosition as
 * well as the transform.
 */
#include "core/EventNames.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/MotorTable.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/asset/AssetStore.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Transform.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/road/M_G_Road.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "gameplay/traffic/AICar.h"
#include "gameplay/traffic/TrafficManager.h"
#include "support/StandInRunCtrl.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Turns km/h into the units per second of curSpeed, so 20 km/h is 8 and 100 km/h is 40.
constexpr float kToUnits = 0.4f;

using test::StandInRunCtrl;

// The spawner as the bike sees it: a lane layout and nothing else.
class StandInTraffic : public TrafficManager {
public:
    // Registers itself as the instance the bike looks up. The base Awake is not called, so none of
    // its setup runs.
    void Awake() override { RegisterInstance(); }
    void FixedUpdate() override {}
};

// The road as the bike sees it: the two tunnel flags.
class StandInRoad : public M_G_Road {
public:
    // With the other lifecycle methods emptied, the road's own update cannot overwrite the tunnel
    // flags that a test sets.
    void Awake() override { RegisterInstance(); }
    void OnEnable() override {}
    void FixedUpdate() override {}
    void OnDestroy() override {}
};

// The engine is a member, so it exists before SetUp creates the controller and is still alive
// during TearDown.
class MotorMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStateData::ResetRun();
        GameStateData::timeOfDay = TimeOfDay::Noon;
        // The border tests build on these limits: an x of 8.95 is 0.05 short of the right border.
        GameStateData::terrainLeftBorder = -9;
        GameStateData::terrainRightBorder = 9;
        ctrl = engine.Create("SceneGameCtrol")->AddComponent<StandInRunCtrl>();
        ctrl->isRunning = true;
    }
    void TearDown() override {
        GameStateData::ResetRun();
        M_Excel::Clear();
    }

    // A bike with a body renderer, a headlight and a rear contact, ridden by the auto-ride inputs
    // (no input singleton: its tilt reads 0, so the auto-ride values count).
    MotorMover* MakeBike(float x = 1.75f, const std::vector<float>& gears = {-8, 0, 7, 5, 3.9f, 3.2f, 2.7f}) {
        eng::GameObject* go = engine.Create("Bike");
        // The object stays inactive while it is put together, so the mover starts up at
        // SetActive(true), when its light, rear contact and gears are already assigned.
        go->SetActive(false);
        go->transform().SetLocalPosition({x, 0, 0});
        engine.Create("body", &go->transform())->AddComponent<eng::MeshRenderer>();
        eng::GameObject* spot = engine.Create("spotLight", &go->transform());
        spot->AddComponent<eng::Light>();
        eng::GameObject* rear = engine.Create("wheeliePos", &go->transform());
        MotorMover* m = go->AddComponent<MotorMover>();
        m->spotLight = &spot->transform();
        m->wheeliePos = &rear->transform();
        // Index 0 is reverse, 1 is neutral and 2 is the first forward gear, so the default list
        // gives forward gears 2 to 6.
        m->GearRatio = gears;
        m->isAIControl = true;
        go->SetActive(true);
        // Completes the start-up. A running bike may already roll during this step, so tests that
        // need an exact spot place it afterwards.
        engine.Step();
        return m;
    }

    // Cars are 2 wide: one at x 1.75 covers 0.75 to 2.75. The tests pass the collider to
    // OnTriggerEnter themselves instead of waiting for physics to report contact.
    AICar* MakeCar(float x, float z, float speed, bool opposite = false) {
        eng::GameObject* go = engine.Create("Car");
        go->SetTag("TrafficCar");
        go->transform().SetLocalPosition({x, 0, z});
        AICar* car = go->AddComponent<AICar>();
        car->halfWidth = 1;
        car->frontLength = 5;
        car->curSpeed = speed;
        car->isOnOppositeLane = opposite;
        car->isActive = true;
        go->AddComponent<eng::BoxCollider>()->SetTrigger(true);
        return car;
    }

    // Hiding the bike switches off its renderer and leaves the object active, so the renderer is
    // what has to be read.
    static bool Shown(MotorMover& m) {
        return m.gameObject().transform().Find("body")->gameObject().GetComponent<eng::MeshRenderer>()->enabled();
    }

    test::TestEngine engine;
    StandInRunCtrl* ctrl = nullptr;
};

// The garage shows the same template: no run, no motion, and the template's own stats and light.
TEST_F(MotorMoverTest, WithoutARunControllerTheBikeStandsAsItsTemplate) {
    eng::Destroy(ctrl->gameObject());
    // The controller must be gone before the bike starts up, because the bike picks its stats and
    // light by whether a run exists.
    engine.Step();
    MotorMover* m = MakeBike();
    EXPECT_EQ(m->maxSpeed, 40);
    EXPECT_TRUE(m->spotLight->gameObject().activeSelf());
    // With the gas held, standing still is due to the missing run and not to missing input.
    m->aiGas = true;
    const float z = m->transform().localPosition().z;
    engine.StepTime(1);
    EXPECT_EQ(m->transform().localPosition().z, z);
    EXPECT_EQ(m->curGear, 2);
}

// The shipped table: the current bike's row and the owned record's upgrade level give the stats.
TEST_F(MotorMoverTest, StatsComeFromTheCurrentBikeAndItsUpgrades) {
    std::string error;
    auto core = engine.engine().Assets().LoadNow<CoreSoConfig>(CoreSoConfig::kAddress, &error);
    ASSERT_NE(core, nullptr) << error;
    M_Excel::SetCoreSoConfig(core);
    auto& store = PlayerDataStore::Instance();
    store.DPlayer = std::make_unique<D_Player>();
    store.DPlayer->currentMoto = 3;
    store.DPlayer->motos = {MotosData{}, MotosData{}};
    // The matching record is the second one, so it has to be found by motoID and not by taking the
    // first.
    store.DPlayer->motos[1].motoID = 3;
    store.DPlayer->motos[1].upLevel = 4;

    MotorMover* m = MakeBike();
    // Uses the same formula as the bike, so this checks the choice of row and upgrade level. The
    // 200 km/h bound below is the independent check on size.
    const motor::Stats s = motor::ComputeStats(MotorTable::GetMotor(3), *core->gameTotal_SO, 4, m->FinalGearRatio);
    EXPECT_EQ(m->maxSpeed, s.maxSpeed);
    EXPECT_EQ(m->maxAcceleration, s.maxAcceleration);
    EXPECT_EQ(m->handling, s.handling);
    EXPECT_EQ(m->braking, s.braking);
    EXPECT_GT(m->GetMaxSpeedKmh(), 200);  // row 3 upgraded four times

    // No record of the current bike: upgrade level 0.
    store.DPlayer->currentMoto = 5;
    // A new bike is made because the stats are taken at start-up. No record has motoID 5, hence
    // level 0 in the expected value.
    MotorMover* other = MakeBike();
    EXPECT_EQ(other->maxSpeed, motor::ComputeStats(MotorTable::GetMotor(5), *core->gameTotal_SO, 0, 5.5f).maxSpeed);
    store.DPlayer.reset();
}

TEST_F(MotorMoverTest, APlacementBeforeTheRunBeginsHolds) {
    ctrl->isRunning = false;
    MotorMover* m = MakeBike(0);
    // Moves the transform alone. The waiting bike must adopt the new place, or its first running
    // step would start from the old x of 0.
    m->transform().SetPosition({1.48f, 0, 0});  // the run controller's start placement
    engine.Step();
    ctrl->isRunning = true;
    engine.Step();
    EXPECT_NEAR(m->transform().localPosition().x, 1.48f, 1e-3);
    EXPECT_GT(m->transform().localPosition().z, 0);
}

TEST_F(MotorMoverTest, GlovesWearTheCurrentHandTexture) {
    std::string error;
    auto core = engine.engine().Assets().LoadNow<CoreSoConfig>(CoreSoConfig::kAddress, &error);
    ASSERT_NE(core, nullptr) << error;
    M_Excel::SetCoreSoConfig(core);
    auto& store = PlayerDataStore::Instance();
    store.DPlayer = std::make_unique<D_Player>();
    store.DPlayer->currentHand = 1;

    eng::GameObject* go = engine.Create("Bike");
    go->SetActive(false);
    auto* glove = engine.Create("glove", &go->transform())->AddComponent<eng::MeshRenderer>();
    MotorMover* m = go->AddComponent<MotorMover>();
    m->handRenderer = {glove};
    go->SetActive(true);
    // The texture may arrive some frames after activation, so the test waits for the property to
    // appear.
    EXPECT_TRUE(engine.StepUntil([&] { return glove->Properties().Has("_MainTex"); }, 30));

    // A hand id the table lacks: one line, the gloves keep their look.
    store.DPlayer->currentHand = 99;
    eng::GameObject* other = engine.Create("Other");
    other->SetActive(false);
    auto* plain = engine.Create("glove", &other->transform())->AddComponent<eng::MeshRenderer>();
    other->AddComponent<MotorMover>()->handRenderer = {plain};
    other->SetActive(true);
    engine.Step(5);
    EXPECT_FALSE(plain->Properties().Has("_MainTex"));
    // Exactly one line after five steps also shows that the failed lookup is not repeated on each
    // frame.
    EXPECT_EQ(engine.logs().Count("no hand row 99"), 1u);
    store.DPlayer.reset();
}

TEST_F(MotorMoverTest, CoastingAndBrakingStopAtTheStartSpeed) {
    MotorMover* m = MakeBike();
    EXPECT_NEAR(m->minSpeed, 20 * kToUnits, 1e-5);
    m->curSpeed = 75 * kToUnits;
    engine.StepTime(2);
    // Two seconds of coasting take 75 down to 69.
    EXPECT_NEAR(m->GetSpeedKmh(), 69, 0.15);  // 3 km/h each second
    engine.StepTime(30);
    // Another 30 s at that rate would take off 90 km/h, so the floor of 20 has to stop the fall.
    EXPECT_FLOAT_EQ(m->curSpeed, m->minSpeed);

    m->curSpeed = 150 * kToUnits;
    m->aiBrake = true;
    engine.StepTime(10);
    EXPECT_FLOAT_EQ(m->curSpeed, m->minSpeed);
    // aiBrake is still set here, so the zero comes from the speed floor and not from releasing the
    // brake.
    EXPECT_EQ(m->GetThrottleState(), 0);  // at the floor the brake no longer acts
}

TEST_F(MotorMoverTest, FullThrottleClimbsEveryGearToMaxSpeed) {
    MotorMover* m = MakeBike();
    m->maxSpeed = 230 * kToUnits;
    m->maxAcceleration = 0.03f;
    m->aiGas = true;
    std::vector<int> gears{m->curGear};
    float rpmPeak = 0;
    // A limit of 7200 steps, or 120 s, stops the loop if the bike gets stuck. The margin of 0.05
    // is 0.125 km/h.
    for (int i = 0; i < 60 * 120 && m->curSpeed < m->maxSpeed - 0.05f; ++i) {
        engine.Step();
        if (m->curGear != gears.back()) gears.push_back(m->curGear);
        rpmPeak = std::max(rpmPeak, m->curRpm);
    }
    EXPECT_GE(m->curSpeed, m->maxSpeed - 0.05f);
    // A gear is added on each change, so the exact list rules out both skipped gears and shifting
    // back down.
    EXPECT_EQ(gears, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_LE(rpmPeak, m->MaxEngineRPM);
}

TEST_F(MotorMoverTest, ShortGearListStaysInFirstGear) {
    // One forward gear, at index 2, is all this list has; shifting up would read past its end.
    MotorMover* m = MakeBike(1.75f, {-3, 0, 5.5f});
    m->maxSpeed = 120 * kToUnits;
    m->aiGas = true;
    engine.StepTime(20);
    EXPECT_EQ(m->curGear, 2);
    EXPECT_GT(m->GetSpeedKmh(), 60);
}

TEST_F(MotorMoverTest, BadGearListFallsBackToTheDefault) {
    // An empty list is replaced at start-up by a three-entry default, and the error names the
    // field.
    MotorMover* m = MakeBike(1.75f, {});
    EXPECT_EQ(m->GearRatio.size(), 3u);
    EXPECT_TRUE(engine.logs().Contains(eng::LogLevel::Error, "GearRatio"));
}

TEST_F(MotorMoverTest, BorderContactSlowsOnceAndBlocksThrottleUntilClear) {
    MotorMover* m = MakeBike();
    // The physics step works from lastLocalPosition, so setting it puts the bike against the right
    // border for the next step.
    m->lastLocalPosition = {8.95f, 0, 0};
    m->curSpeed = 80 * kToUnits;
    m->aiGas = true;
    m->aiTilt = 1;  // leaning into the border
    engine.Step();
    EXPECT_FALSE(m->insideBorders);
    EXPECT_TRUE(m->isScrapingRight);
    // Put back on the border, then this frame's lean moves it on by a little.
    EXPECT_GT(m->transform().localPosition().x, 9 - m->borderMargin - 1e-4);
    EXPECT_LT(m->transform().localPosition().x, 8.95f);
    // Touching the border costs about 13 km/h, taking 80 to 67. The tolerance covers the 0.05 lost
    // by coasting for one step.
    EXPECT_NEAR(m->GetSpeedKmh(), 67, 0.1);
    engine.StepTime(1);
    // 67 less one second of coasting is 64. A second border loss would give about 51, and working
    // throttle would raise the speed.
    EXPECT_NEAR(m->GetSpeedKmh(), 64, 0.2);  // only coasting: no second loss, no throttle

    m->aiTilt = -1;
    EXPECT_TRUE(engine.StepUntil([&] { return m->insideBorders; }, 120));
    // The contact ends when the bike is two half widths away from the border, not as soon as it
    // leans back.
    EXPECT_LT(m->transform().localPosition().x, 9 - 2 * m->halfWidth);
}

TEST_F(MotorMoverTest, FastBorderContactCrashesOnlyWhenNotBlinking) {
    MotorMover* m = MakeBike();
    engine.RecordEvent<>(Events::HandleGameOver);
    // Blinking shields the bike: the same contact at the same speed must not count as a death.
    GameStateData::motorState = MotorState::Blinking;
    m->lastLocalPosition = {8.95f, 0, 0};
    m->curSpeed = 110 * kToUnits;
    engine.Step();
    EXPECT_EQ(GameStateData::deadCount, 0);

    GameStateData::motorState = MotorState::Going;
    // The first contact moved and slowed the bike, so place and speed are both restored to make
    // the state the one difference.
    m->transform().SetLocalPosition({8.95f, 0, 0});
    m->lastLocalPosition = {8.95f, 0, 0};
    m->curSpeed = 110 * kToUnits;
    engine.Step();
    EXPECT_EQ(GameStateData::deadCount, 1);
    EXPECT_TRUE(m->isCrashed);
    EXPECT_EQ(engine.events(), (std::vector<std::string>{"HandleGameOver_Event()"}));
    EXPECT_FALSE(Shown(*m));
    // The controller gets the speed from before the border loss; after it, the value would be near
    // 97.
    EXPECT_NEAR(ctrl->speedOnCrash, 110, 0.5);
}

TEST_F(MotorMoverTest, WheelieChargesWheelsAndEmpties) {
    MotorMover* m = MakeBike();
    // 19.8 s and then 0.4 s more bracket a charging time of about 20 s.
    engine.StepTime(19.8f);
    EXPECT_EQ(m->wheelieState, WheelieState::Charging);
    engine.StepTime(0.4f);
    EXPECT_EQ(m->wheelieState, WheelieState::Charged);
    EXPECT_EQ(m->curWheelieCharge, 1);

    // The broadcast reaches the bike at once, so the state has changed before any step.
    EventBus::Instance().Broadcast(Events::WheeliePressed);
    EXPECT_EQ(m->wheelieState, WheelieState::Preparing);
    // Still preparing at 0.55 s and wheeling by 0.65 s puts the preparation at about 0.6 s.
    engine.StepTime(0.55f);
    EXPECT_EQ(m->wheelieState, WheelieState::Preparing);
    engine.StepTime(0.1f);
    EXPECT_EQ(m->wheelieState, WheelieState::Wheeling);
    // The wheelie must outlast these 8.1 s and end within the next 0.4 s.
    engine.StepTime(8.1f);
    EXPECT_EQ(m->wheelieState, WheelieState::Wheeling);
    EXPECT_GT(m->curWheelieValue, 25);
    engine.StepTime(0.4f);
    EXPECT_EQ(m->wheelieState, WheelieState::Charging);
    EXPECT_FALSE(m->wheelieLatched);  // a fresh press is needed for the next one
    // The state returns to charging at once, while the lean still needs time to come down to
    // exactly 0.
    engine.StepTime(1);
    EXPECT_EQ(m->curWheelieValue, 0);  // landed
}

TEST_F(MotorMoverTest, SecondPressEndsTheWheelieAndEmptiesTheCharge) {
    MotorMover* m = MakeBike();
    // Charge and state are set together to skip the 20 s wait; the press then finds a bike that is
    // ready.
    m->curWheelieCharge = 1;
    m->wheelieState = WheelieState::Charged;
    EventBus::Instance().Broadcast(Events::WheeliePressed);
    engine.StepTime(1);
    ASSERT_EQ(m->wheelieState, WheelieState::Wheeling);
    EventBus::Instance().Broadcast(Events::WheeliePressed);
    // Checked without a step in between: the second press ends the wheelie inside its handler and
    // the remaining charge is lost.
    EXPECT_EQ(m->wheelieState, WheelieState::Charging);
    EXPECT_EQ(m->curWheelieCharge, 0);
}

TEST_F(MotorMoverTest, RearHitOnASlowCarStopsTheBikeAndRespawnsIt) {
    MotorMover* m = MakeBike(1.0f);
    m->curSpeed = 60 * kToUnits;
    // The bike is 0.75 to the side of the car's centre, inside its half width of 1, and behind it,
    // which makes this a rear hit.
    AICar* car = MakeCar(1.75f, 8, 10 * kToUnits);
    m->OnTriggerEnter(*car->GetComponent<eng::BoxCollider>());
    EXPECT_TRUE(car->hasBeenHit);
    EXPECT_EQ(m->curSpeed, 0);
    EXPECT_EQ(m->sideHitSide, HitSide::Back);
    // The hit itself just stops the bike. The next step puts it back in its lane at the start
    // speed and starts the blink.
    engine.Step();
    EXPECT_FALSE(m->isCrashed);
    EXPECT_NEAR(m->transform().localPosition().x, 1.48092f, 1e-4);
    EXPECT_FLOAT_EQ(m->curSpeed, m->minSpeed);
    EXPECT_EQ(GameStateData::motorState, MotorState::Blinking);
    EXPECT_EQ(GameStateData::deadCount, 0);  // no game over
}

TEST_F(MotorMoverTest, SideHitLosesFourKmhAndThePlacementHolds) {
    MotorMover* m = MakeBike(2.5f);
    // The sideways offset is 0.75 as in the rear hit, but the bike is 4.5 ahead of the car's
    // origin, within its front length of 5, so it counts as alongside.
    m->lastLocalPosition = {2.5f, 0, 104.5f};
    m->transform().SetLocalPosition(m->lastLocalPosition);
    m->curSpeed = 90 * kToUnits;
    AICar* car = MakeCar(1.75f, 100, 50 * kToUnits);
    m->OnTriggerEnter(*car->GetComponent<eng::BoxCollider>());
    // The new speed comes from the car and not from the bike's own 90: 50 - 4 = 46.
    EXPECT_NEAR(m->GetSpeedKmh(), 46, 1e-3);
    EXPECT_EQ(m->sideHitSide, HitSide::Right);
    EXPECT_TRUE(m->sideHitLock);
    engine.Step();
    // The bike ends 0.1 clear of the car's side. Checking after a step shows that the mover did
    // not return to its old x.
    EXPECT_NEAR(m->transform().localPosition().x, 1.75f + 1 + m->halfWidth + 0.1f, 0.01f);
    engine.StepTime(0.6f);
    EXPECT_FALSE(m->sideHitLock);
}

TEST_F(MotorMoverTest, CarFromBehindVanishesAndOncomingCarCrashes) {
    MotorMover* m = MakeBike(1.75f);
    m->transform().SetLocalPosition({1.75f, 0, 106});
    m->lastLocalPosition = {1.75f, 0, 106};
    m->curSpeed = 30 * kToUnits;
    // The car's front is at 105, just behind the bike at 106, and it is much faster. It is taken
    // out of play without being marked as hit, and the bike loses no speed.
    AICar* behind = MakeCar(1.75f, 100, 120 * kToUnits);
    m->OnTriggerEnter(*behind->GetComponent<eng::BoxCollider>());
    EXPECT_FALSE(behind->isActive);
    EXPECT_FALSE(behind->hasBeenHit);
    EXPECT_NEAR(m->GetSpeedKmh(), 30, 1e-4);

    // Ignored while blinking, then a crash even at low speed.
    AICar* oncoming = MakeCar(-1.75f, 110, 10 * kToUnits, true);
    GameStateData::motorState = MotorState::Blinking;
    // The same collider is passed twice, so motorState alone decides between ignoring the car and
    // crashing.
    m->OnTriggerEnter(*oncoming->GetComponent<eng::BoxCollider>());
    EXPECT_FALSE(m->isCrashed);
    GameStateData::motorState = MotorState::Going;
    m->OnTriggerEnter(*oncoming->GetComponent<eng::BoxCollider>());
    EXPECT_TRUE(m->isCrashed);
    EXPECT_EQ(GameStateData::deadCount, 1);
}

TEST_F(MotorMoverTest, BlinkSwitchesFourteenTimesOverAboutOnePointEightSeconds) {
    MotorMover* m = MakeBike();
    m->StartBlink();
    EXPECT_EQ(GameStateData::motorState, MotorState::Blinking);
    int switches = 0;
    bool last = Shown(*m);
    float elapsed = 0;
    // The 3 s limit keeps a blink that does not end from looping forever.
    while (GameStateData::motorState == MotorState::Blinking && elapsed < 3) {
        engine.Step();
        elapsed += 1.0f / 60;
        if (Shown(*m) != last) {
            ++switches;
            last = Shown(*m);
        }
    }
    // 14 switches in 1.8 s is one about every 0.13 s. The even number brings the bike back to the
    // visibility it began with.
    EXPECT_EQ(switches, 14);
    EXPECT_NEAR(elapsed, 1.8f, 0.05f);
    EXPECT_TRUE(Shown(*m));

    // A crash during a blink leaves the bike hidden; the blink still ends.
    m->StartBlink();
    engine.StepTime(0.5f);
    m->Crash("test");
    // 0.5 + 1.5 s runs past the 1.8 s blink, so its end is reached while the bike is crashed and
    // must not show it again.
    engine.StepTime(1.5f);
    EXPECT_FALSE(Shown(*m));
    EXPECT_EQ(GameStateData::motorState, MotorState::Going);
    m->Revive(true);
    EXPECT_TRUE(Shown(*m));

    // A finished run keeps the bike shown through a blink.
    m->StartBlink();
    GameStateData::gameState = GameState::Finished;
    // 120 steps are 2 s, longer than a whole blink, and the renderer is checked after each one.
    for (int i = 0; i < 120; ++i) {
        engine.Step();
        EXPECT_TRUE(Shown(*m));
    }
}

TEST_F(MotorMoverTest, ReviveAfterACrash) {
    // Starts away from the revive lane, so the later x of 1.48092 must come from Revive.
    MotorMover* m = MakeBike(-4);
    engine.RecordEvent<bool>(Events::ShowDead);
    engine.RecordEvent<>(Events::Txt1CrashTween);
    RemoteConfigManager::Instance().configs.rc_crash = {1, 0};  // level 0 already shows the tween
    // Speed and gear differ from a fresh start, so the checks after Revive(true) can tell keeping
    // them from resetting them.
    m->curSpeed = 120 * kToUnits;
    m->curGear = 5;
    m->Crash("test");
    EXPECT_FALSE(Shown(*m));

    m->Revive(true);  // Career and TimeTrial keep the speed
    EXPECT_TRUE(Shown(*m));
    EXPECT_FALSE(m->isCrashed);
    EXPECT_NEAR(m->transform().localPosition().x, 1.48092f, 1e-4);
    EXPECT_NEAR(m->GetSpeedKmh(), 120, 1e-3);
    EXPECT_EQ(m->curGear, 5);
    // Keeping the speed goes without a blink, unlike Revive(false) further down.
    EXPECT_EQ(GameStateData::motorState, MotorState::Going);
    EXPECT_EQ(engine.events(), (std::vector<std::string>{"ShowDead_Event(true)", "Txt1CrashTween_Event()"}));

    // Traffic on the left: the revive lane is mirrored; a fresh start resets the gearbox.
    auto core = std::make_shared<CoreSoConfig>();
    // A config built in memory with just the general settings is enough to set the traffic side.
    // TearDown drops it again through M_Excel::Clear.
    core->gameTotal_SO = std::make_shared<GameTotal_SO>();
    core->gameTotal_SO->driveOnLeft = true;
    M_Excel::coreSoConfig = core;
    m->Crash("test");
    m->Revive(false);
    EXPECT_NEAR(m->transform().localPosition().x, -1.48092f, 1e-4);
    EXPECT_FLOAT_EQ(m->curSpeed, m->minSpeed);
    EXPECT_EQ(m->curGear, 2);
    EXPECT_EQ(m->curRpm, m->MinEngineRPM);
    EXPECT_EQ(GameStateData::motorState, MotorState::Blinking);
    // The count runs on across a revival, so the second crash makes it 2.
    EXPECT_EQ(GameStateData::deadCount, 2);
}

TEST_F(MotorMoverTest, CrashWhileFinishedDoesNothing) {
    MotorMover* m = MakeBike();
    // Once the run is finished, Crash must leave both the flag and the death count alone.
    GameStateData::gameState = GameState::Finished;
    m->Crash("test");
    EXPECT_FALSE(m->isCrashed);
    EXPECT_EQ(GameStateData::deadCount, 0);
}

TEST_F(MotorMoverTest, HeadlightFollowsHornAndTimeOfDay) {
    MotorMover* m = MakeBike();
    eng::GameObject& spot = m->spotLight->gameObject();
    eng::Light* light = spot.GetComponent<eng::Light>();
    engine.Step(3);
    EXPECT_FALSE(spot.activeSelf());  // noon, outside tunnels

    EventBus::Instance().Broadcast(Events::HornPressed);
    engine.Step(3);
    EXPECT_TRUE(spot.activeSelf());
    EXPECT_EQ(light->range(), 85);
    EXPECT_FLOAT_EQ(light->intensity(), 4.5f);

    EventBus::Instance().Broadcast(Events::HornReleased);
    // The horn is released and night falls before the next step, so the light goes straight from
    // the horn beam to the short one. That makes two changes in the log, without a closed state
    // between them.
    GameStateData::timeOfDay = TimeOfDay::Night;
    engine.Step(3);
    EXPECT_EQ(m->headlightState, HeadlightState::ShortInDark);
    EXPECT_EQ(light->range(), 40);
    EXPECT_EQ(light->spotAngle(), 70);
    EXPECT_FLOAT_EQ(light->intensity(), 4.6f);
    EXPECT_EQ(engine.logs().Count("headlight"), 2u);  // one line per change, none for the steps between
}

TEST_F(MotorMoverTest, LaneUnderTheBike) {
    StandInTraffic* traffic = engine.Create("TrafficManager")->AddComponent<StandInTraffic>();
    // Each lane is 3.5 wide, so lane 0 covers 0 to 3.5 and lane 1 covers 3.5 to 7, mirrored on the
    // oncoming side. An x of 3.6 is just inside lane 1, and 8 is past the last lane and stays at
    // 1.
    traffic->segment.lanes = {1.75f, 5.25f};
    traffic->segment.oppositeLanes = {-1.75f, -5.25f};
    traffic->segment.laneWidth = 3.5f;
    traffic->segment.hasOppositeLanes = true;
    MotorMover* m = MakeBike();
    // Without this the step would carry the bike on and overwrite the x that each case sets.
    m->stopMove = true;  // the physics step alone places nothing
    struct Case {
        float x;
        bool driveOnLeft;
        int lane;
        bool opposite;
    } cases[] = {
        {1.75f, false, 0, false}, {3.6f, false, 1, false}, {8, false, 1, false},   // own side
        {-0.1f, false, 0, true},  {-3.6f, false, 1, true}, {-8, false, 1, true},   // oncoming side
        {-3.6f, true, 1, false},  {3.6f, true, 1, true},                           // traffic on the left
    };
    auto core = std::make_shared<CoreSoConfig>();
    core->gameTotal_SO = std::make_shared<GameTotal_SO>();
    M_Excel::coreSoConfig = core;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << (c.driveOnLeft ? " left" : ""));
        // M_Excel shares this config object, so the bike sees the new traffic side without a new
        // assignment.
        core->gameTotal_SO->driveOnLeft = c.driveOnLeft;
        m->transform().SetLocalPosition({c.x, 0, 0});
        engine.Step(2);
        EXPECT_EQ(m->laneId, c.lane);
        EXPECT_EQ(m->isOnOppositeLane, c.opposite);
    }
}

TEST_F(MotorMoverTest, NoonTunnelLightsTheShortBeam) {
    StandInRoad* road = engine.Create("M_G_Road")->AddComponent<StandInRoad>();
    MotorMover* m = MakeBike();
    road->isMotorInTunnelShadow = true;
    road->isMotorInTunnel = true;
    engine.Step(2);
    EXPECT_EQ(m->headlightState, HeadlightState::ShortInTunnel);
    EXPECT_TRUE(m->lastTunnelShadow);
    EXPECT_FLOAT_EQ(m->spotLight->gameObject().GetComponent<eng::Light>()->intensity(), 1.5f);
    // The shadow flag stays on while this one is cleared, and the light still closes, so the beam
    // follows isMotorInTunnel.
    road->isMotorInTunnel = false;
    engine.Step(2);
    EXPECT_EQ(m->headlightState, HeadlightState::Closed);
    EXPECT_FALSE(m->spotLight->gameObject().activeSelf());
}

TEST_F(MotorMoverTest, RoadblockKnocksTheBikeBackAndSlowsIt) {
    MotorMover* m = MakeBike();
    m->lastLocalPosition = {1.75f, 0, 200};
    m->transform().SetLocalPosition(m->lastLocalPosition);
    // This is in units per second: 30 is 75 km/h, and the loss of 2 is 5 km/h.
    m->curSpeed = 30;
    m->wheelieState = WheelieState::Wheeling;
    m->HitRoadblock();
    EXPECT_FLOAT_EQ(m->curSpeed, 28);
    EXPECT_EQ(m->wheelieState, WheelieState::Charging);
    EXPECT_NEAR(m->transform().localPosition().z, 200 - m->frontLength - 5, 1e-4);
    engine.Step();
    // One step at 28 covers at most 0.47, well within the one unit allowed here. A bike that went
    // back to its old place would be near 200.
    EXPECT_LT(m->transform().localPosition().z, 200 - m->frontLength - 4);  // the knock-back holds
}

// The scene darkens to the tunnel ratio (0.2 by default) over about 0.8 s at 50 km/h and comes back
// on leaving.
TEST_F(MotorMoverTest, TunnelShadowDarkensTheSceneAndLeavingBrightensIt) {
    StandInRoad* road = engine.Create("M_G_Road")->AddComponent<StandInRoad>();
    MotorMover* m = MakeBike();
    m->curSpeed = 50 * kToUnits;
    m->aiGas = true;
    // Gas with a top speed equal to the current speed cancels the coasting loss, which matters
    // because the fade time depends on speed.
    m->maxSpeed = 50 * kToUnits;
    // Starting from white makes the red channel read directly as the darkening ratio.
    eng::RenderSettings::SetAmbientLight(eng::Color::White());
    road->isMotorInTunnelShadow = true;
    // Halfway through a fade of 0.8 s, an even change from 1 to 0.2 would be at 0.6, between the
    // two bounds.
    engine.StepTime(0.4f);
    const float mid = eng::RenderSettings::ambientLight().r;
    EXPECT_GT(mid, 0.3f);
    EXPECT_LT(mid, 0.8f);
    // One second in total is past the end of the fade, so the ratio must have settled.
    engine.StepTime(0.6f);
    EXPECT_NEAR(eng::RenderSettings::ambientLight().r, 0.2f, 1e-4);
    road->isMotorInTunnelShadow = false;
    // Brightening is also gradual: 0.4 s after leaving, the scene may not be back at full light
    // yet.
    engine.StepTime(0.4f);
    EXPECT_LT(eng::RenderSettings::ambientLight().r, 0.8f);
    engine.StepTime(0.8f);
    EXPECT_FLOAT_EQ(eng::RenderSettings::ambientLight().r, 1);
}

}  // namespace
