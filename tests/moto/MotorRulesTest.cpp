#include "data/GameTotal_SO.h"
#include "data/MotorDefinition.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/moto/MotorRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using motor::CarContact;

MotorDefinition Bike(float power, float handlingBase, float brakingBase) {
    MotorDefinition d;
    d.powerBase = power;
    d.handlingBase = handlingBase;
    d.brakingBase = brakingBase;
    return d;
}

// Hand-worked with the shipped tuning defaults: u levels pick the acceleration step from ma2, the
// last one beyond the table, and the stats land in engine units.
TEST(MotorRulesTest, StatsFromTheDefinitionAndTheUpgradeLevel) {
    const GameTotal_SO total;
    struct Case {
        int u;
        float maxKmh, acc, handling, brakingKmh;
    } cases[] = {
        {0, 93, 0.008f, 400, 28.5f},
        {3, 129, 0.032f, 475, 36.75f},
        {10, 213, 0.115f, 650, 56},  // beyond ma2: its last entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        const motor::Stats s = motor::ComputeStats(Bike(10, 20, 30), total, c.u, 5.5f);
        EXPECT_NEAR(s.maxSpeed * 2.5f, c.maxKmh, 1e-3);
        EXPECT_FLOAT_EQ(s.maxAcceleration, c.acc);
        EXPECT_FLOAT_EQ(s.handling, c.handling);
        EXPECT_NEAR(s.braking * 2.5f, c.brakingKmh, 1e-3);
    }
}

TEST(MotorRulesTest, AnEmptyAccelerationTableCountsZero) {
    GameTotal_SO total;
    total.ma2.clear();
    EXPECT_FLOAT_EQ(motor::ComputeStats(Bike(10, 20, 30), total, 0, 5.5f).maxAcceleration, 0.007f);
    total.ms_2 = 0;  // a zero divisor must not poison the stats
    const motor::Stats s = motor::ComputeStats(Bike(10, 20, 30), total, 2, 5.5f);
    EXPECT_TRUE(std::isfinite(s.maxSpeed));
    EXPECT_TRUE(std::isfinite(s.maxAcceleration));
}

// Car at z 100 with half length 5 going 20 units/s (50 km/h): the limit is 100 km/h.
TEST(MotorRulesTest, ContactClassification) {
    struct Case {
        const char* what;
        float bikeZ, bikeKmh;
        bool opposite;
        CarContact expected;
    } cases[] = {
        {"beside, at the limit", 104.5f, 100, false, CarContact::SideHit},
        {"beside, just over", 104.5f, 100.01f, false, CarContact::Crash},
        {"behind, at the limit", 90, 100, false, CarContact::RearHit},
        {"behind, just over", 90, 100.01f, false, CarContact::Crash},
        {"fronts level counts as behind", 104, 60, false, CarContact::RearHit},
        {"car runs in from behind", 105.5f, 300, false, CarContact::PassThrough},
        {"oncoming, slow", 90, 20, true, CarContact::Crash},
        {"oncoming, already past its front", 105.5f, 20, true, CarContact::Crash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        motor::ContactInput in;
        in.bikeZ = c.bikeZ;
        in.bikeFrontLength = 1;
        in.bikeSpeedKmh = c.bikeKmh;
        in.carZ = 100;
        in.carFrontLength = 5;
        in.carSpeed = 20;
        in.carOpposite = c.opposite;
        EXPECT_EQ(motor::ClassifyCarContact(in), c.expected);
    }
    EXPECT_EQ(motor::ContactLossKmh(CarContact::SideHit), 4);
    EXPECT_EQ(motor::ContactLossKmh(CarContact::RearHit), 13);
}

TEST(MotorRulesTest, HitPlacementPutsTheBikeClearOfTheCar) {
    // Car at x 1.75, z 100, half width 1, half length 5; bike half width 0.25, half length 1.
    struct Case {
        eng::Vec3 bike;
        HitSide side;
        eng::Vec3 placed;
    } cases[] = {
        {{1.5f, 0.3f, 94}, HitSide::Back, {1.5f, 0, 93.9f}},
        {{2.5f, 0.3f, 99}, HitSide::Right, {3.1f, 0, 99}},
        {{1.0f, 0.3f, 99}, HitSide::Left, {0.4f, 0, 99}},
    };
    for (const Case& c : cases) {
        const motor::HitPlacement p = motor::PlaceAfterHit(c.bike, 0.25f, 1, 1.75f, 100, 1, 5);
        EXPECT_EQ(p.side, c.side);
        EXPECT_NEAR(p.position.x, c.placed.x, 1e-4);
        EXPECT_EQ(p.position.y, 0);
        EXPECT_NEAR(p.position.z, c.placed.z, 1e-4);
    }
}

TEST(MotorRulesTest, HeadlightTable) {
    struct Case {
        bool horn;
        TimeOfDay tod;
        bool tunnel;
        HeadlightState state;
        bool shown;
        float angle, range;
    } cases[] = {
        {false, TimeOfDay::Noon, false, HeadlightState::Closed, false, 0, 0},
        {false, TimeOfDay::Noon, true, HeadlightState::ShortInTunnel, true, 75, 60},
        {false, TimeOfDay::Evening, false, HeadlightState::ShortInDark, true, 70, 40},
        {false, TimeOfDay::Night, true, HeadlightState::ShortInDark, true, 70, 40},
        {true, TimeOfDay::Noon, false, HeadlightState::LongInDark, true, 80, 85},
        {true, TimeOfDay::Noon, true, HeadlightState::LongInTunnel, true, 80, 150},
        {true, TimeOfDay::Night, false, HeadlightState::LongInLight, true, 80, 150},
        {true, TimeOfDay::Evening, true, HeadlightState::LongInLight, true, 80, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.horn << ToString(c.tod) << c.tunnel);
        const HeadlightState s = motor::ChooseHeadlight(c.horn, c.tod, c.tunnel);
        EXPECT_EQ(s, c.state);
        const motor::HeadlightSetting set = motor::HeadlightFor(s);
        EXPECT_EQ(set.shown, c.shown);
        if (c.shown) {
            EXPECT_EQ(set.spotAngle, c.angle);
            EXPECT_EQ(set.range, c.range);
        }
    }
}

TEST(MotorRulesTest, AutoGearChoice) {
    // w = km/h x 6 x final x 0.5; gear i over-revs when ratio[i] > (11800 - 100) / w.
    const std::vector<float> ratios = {-8, 0, 7, 5, 3.9f, 3.2f, 2.7f};
    const float perKmh = 6 * 5.5f * 0.5f;
    struct Case {
        float kmh;
        int gear;
    } cases[] = {{20, 2}, {99, 2}, {102, 3}, {140, 3}, {143, 4}, {190, 5}, {230, 6}, {400, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmh);
        EXPECT_EQ(motor::ChooseAutoGear(ratios, 11800, c.kmh * perKmh), c.gear);
    }
    // Fewer than four ratios: always the first forward gear.
    EXPECT_EQ(motor::ChooseAutoGear({-3, 0, 5.5f}, 11800, 400 * perKmh), 2);
}

}  // namespace

namespace {

// At 20 units/s the factor moves 1.2 a second: 0.825 s from daylight to the tunnel's dark.
TEST(MotorRulesTest, TunnelFadeRunsBothWaysAndAFlipGoesOnFromWhereItIs) {
    const float dt = 1.0f / 60;
    motor::TunnelFade fade;
    fade.Start(true);
    int frames = 0;
    while (!fade.Step(20, dt) && frames < 600) {
        ++frames;
        EXPECT_GE(fade.LightScale(0.2f), 0.2f);
    }
    EXPECT_NEAR((frames + 1) * dt, 0.825f, 2 * dt);
    EXPECT_FALSE(fade.active);
    EXPECT_FLOAT_EQ(fade.LightScale(0.2f), 0.2f);
    EXPECT_FLOAT_EQ(fade.FarClip(500, 200), 500);  // k 0: the tunnel's far plane

    // Leaving, flipped back halfway: entering again starts from the k reached, not from 1.
    fade.Start(false);
    for (int i = 0; i < 25; ++i) fade.Step(20, dt);
    const float reached = fade.k;
    EXPECT_NEAR(reached, 0.5f, 0.01f);
    fade.Start(true);
    fade.Step(20, dt);
    EXPECT_NEAR(fade.k, reached - 0.02f, 1e-4);
    EXPECT_FLOAT_EQ(fade.LightScale(0.2f), fade.k);

    // Standing still the fade waits.
    const float k = fade.k;
    fade.Step(0, dt);
    EXPECT_EQ(fade.k, k);
}

}  // namespace
