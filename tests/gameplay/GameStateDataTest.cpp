/*
 * Checks that a run reset touches only the values that belong to a run. The state is static, so
 * the first test sets the fields by hand, calls the reset once and reads two groups back: values
 * that must be at their start and values that must have survived. The second test needs no state
 * and checks the text each sampled enumeration value gives for the log.
 */
#include "gameplay/run/GameStateData.h"

#include <gtest/gtest.h>

namespace {

using GSD = GameStateData;

// A run after a crash, a revive and a police escape; the selection and the results are the
// menus' and the settlement's, so ResetRun leaves them.
TEST(GameStateDataTest, ResetRunClearsTheRunValuesOnly) {
    GSD::gameMode = GameMode::TimeTrial;
    GSD::location = Location::Winter;
    GSD::isRaining = true;
    GSD::terrainLeftBorder = -12;
    GSD::isLensFlareActive = true;
    GSD::gameState = GameState::Finished;
    GSD::motorState = MotorState::Blinking;
    GSD::lifeCount = 0;
    GSD::usedLifeCount = 2;
    GSD::deadCount = 3;
    GSD::isInCrossroad = true;
    GSD::escapeTimes = 4;
    GSD::escapeTimesNum = 2;
    GSD::process = 60;
    GSD::totalOpposingLaneTimer = 8.5f;
    GSD::planeDeath = true;
    GSD::gameOverDistanceValue = 2.5f;
    GSD::missionCompleted = true;
    GSD::ingameState = "way_next";

    GSD::ResetRun();

    // Each of these was set to something else above, such as lifeCount 0 against 1 here, so a
    // field the reset skips fails.
    EXPECT_FALSE(GSD::isLensFlareActive);
    EXPECT_EQ(GSD::gameState, GameState::Running);
    EXPECT_EQ(GSD::motorState, MotorState::Going);
    EXPECT_EQ(GSD::lifeCount, 1);
    EXPECT_EQ(GSD::usedLifeCount, 0);
    EXPECT_EQ(GSD::deadCount, 0);
    EXPECT_FALSE(GSD::isInCrossroad);
    EXPECT_EQ(GSD::escapeTimes, 0);
    EXPECT_EQ(GSD::escapeTimesNum, 0);
    EXPECT_EQ(GSD::process, 0);
    EXPECT_EQ(GSD::totalOpposingLaneTimer, 0);
    EXPECT_FALSE(GSD::planeDeath);

    // These must still hold what was set above.
    EXPECT_EQ(GSD::gameMode, GameMode::TimeTrial);
    EXPECT_EQ(GSD::location, Location::Winter);
    EXPECT_TRUE(GSD::isRaining);
    EXPECT_EQ(GSD::terrainLeftBorder, -12);
    EXPECT_EQ(GSD::gameOverDistanceValue, 2.5f);
    EXPECT_TRUE(GSD::missionCompleted);
    EXPECT_EQ(GSD::ingameState, "way_next");
}

TEST(GameStateDataTest, EnumerationsLogByName) {
    EXPECT_STREQ(ToString(GameMode::Boss), "Boss");
    EXPECT_STREQ(ToString(Location::Undersea), "Undersea");
    EXPECT_STREQ(ToString(TimeOfDay::Evening), "Evening");
    EXPECT_STREQ(ToString(DifficultyMode::TwoWay), "TwoWay");
    // A number with no name of its own gives a fallback text.
    EXPECT_STREQ(ToString(Location(8)), "?");
}

}  // namespace
