// The run's arithmetic: step score, overtake points, checkpoints, revive and crash time,
// experience, boss reward, sky spin, bend choice, road borders, weather and flare draws.

#include "gameplay/run/RunRules.h"

#include "data/D_Common.h"
#include "data/GameTotal_SO.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

using namespace RunRules;

// BoostFor picks the boost and StepScore applies it. At speed 100 the Endless base is 100 * 0.01 =
// 1.0, so the expected values there show directly what each boost makes of it.
TEST(RunRulesTest, StepScoreByModeBoostAndSpeed) {
    struct Case {
        GameMode mode;
        bool wheeling, fast, opposite;
        float speed;
        float expected;
    };
    // Scoring starts only above 40, hence the pair at 40 and 40.01. Career at 100 gives 100 * 0.02
    // = 2.0 even with wheelie, speed and opposite lane all set.
    const Case cases[] = {
        {GameMode::Endless, false, false, false, 40.0f, 0},  // exactly 40: nothing
        {GameMode::Endless, false, false, false, 40.01f, 40.01f * 0.01f},
        {GameMode::TimeTrial, false, false, false, 50, 1.0f},  // rate 0.02 outside Endless
        {GameMode::Endless, false, true, false, 100, 1.4f},    // One
        {GameMode::Endless, false, true, true, 100, 1.8f},     // Two
        {GameMode::Endless, true, true, true, 100, 4.0f},      // Wheelie, fast and opposite
        {GameMode::Endless, true, false, true, 100, 2.4f},     // Wheelie with one of them
        {GameMode::Endless, true, false, false, 100, 1.4f},    // Wheelie alone
        {GameMode::Career, true, true, true, 100, 2.0f},       // Career: no boost
    };
    for (const Case& c : cases) {
        const ScoreBoost boost = BoostFor(c.mode, c.wheeling, c.fast, c.opposite);
        // Speed and lane flags go in beside the boost because Wheelie alone does not settle the
        // result: the same boost gives 4.0, 2.4 or 1.4 depending on them.
        EXPECT_FLOAT_EQ(StepScore(c.mode, boost, c.fast, c.opposite, c.speed), c.expected)
            << ToString(c.mode) << " " << c.speed << " boost " << int(boost);
    }
}

// The rows fit (speed - 75) * 20, capped at 100 per combo step, cut to tens, then doubled for a
// wheelie and tripled for the opposite lane. Speed 150 with combo 20 gives min(1500, 2000) = 1500,
// and 9000 with both.
TEST(RunRulesTest, OvertakePointsRoundTowardZeroAndMultiply) {
    struct Case {
        float speed;
        int combo;
        bool wheeling, opposite;
        int expected;
    };
    // The cap holds only upward, so a slow overtake stays negative and the factors enlarge the
    // loss: -300 becomes -1800. The fractional speeds show that cutting goes toward zero on both
    // sides.
    const Case cases[] = {
        {100, 1, false, false, 100},   // min(500, 100)
        {150, 20, false, false, 1500},
        {150, 20, true, true, 9000},   // x6
        {150, 20, true, false, 3000},
        {150, 20, false, true, 4500},
        {60, 5, false, false, -300},   // a slow overtake costs points
        {60, 5, true, true, -1800},
        {100.37f, 50, false, false, 500},  // 507.4 -> 507 -> 500
        {99.3f, 50, false, false, 480},    // 486 -> 480
        {74.6f, 50, false, false, 0},      // -8 -> 0 toward zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(OvertakePoints(c.speed, c.combo, c.wheeling, c.opposite), c.expected) << c.speed << " x" << c.combo;
}

// In the first case the 60 s and two extra 10 s make 80 s, and 60 / 80 = 0.75 puts the first mark
// at 750. Each further 10 s is an eighth of the way, or 125, which brings the last mark to 1000.
TEST(RunRulesTest, CheckpointsEndAtTheTaskDistance) {
    // Test group 1: 60 s and 2 checkpoints of 10 s: the first at 0.75 of the way.
    EXPECT_EQ(CheckpointPositions(1000, 2, 60, 10, true), (std::vector<float>{750, 875, 1000}));
    // Otherwise evenly: 1/(n+1).
    const auto even = CheckpointPositions(3000, 2, 60, 10, false);
    // The size is asserted before the index reads. Two checkpoints split 3000 into three equal
    // parts, and the third mark is the task distance itself.
    ASSERT_EQ(even.size(), 3u);
    EXPECT_FLOAT_EQ(even[0], 1000);
    EXPECT_FLOAT_EQ(even[1], 2000);
    EXPECT_FLOAT_EQ(even[2], 3000);
    // No checkpoints asked (or a negative count): one mark at the end, no division by zero.
    EXPECT_EQ(CheckpointPositions(1000, 0, 60, 10, false), (std::vector<float>{1000}));
    EXPECT_EQ(CheckpointPositions(1000, -3, 60, 10, true), (std::vector<float>{1000}));
}

// The bonus depends on mode and mission together: Finish_in_Time gives 17 in Career but 22 in
// TimeTrial. Endless and Boss give 0 whatever the mission.
TEST(RunRulesTest, ReviveBonusCrashPenaltyAndExperience) {
    EXPECT_EQ(ReviveTimeBonus(GameMode::Career, MissionType::Y_MaxCombo_in_X_Secs), 22);
    EXPECT_EQ(ReviveTimeBonus(GameMode::Career, MissionType::Finish_in_Time), 17);
    EXPECT_EQ(ReviveTimeBonus(GameMode::TimeTrial, MissionType::Finish_in_Time), 22);
    EXPECT_EQ(ReviveTimeBonus(GameMode::Endless, MissionType::Y_MaxCombo_in_X_Secs), 0);
    EXPECT_EQ(ReviveTimeBonus(GameMode::Boss, MissionType::Finish_in_Time), 0);

    // In rc the second entry is the first level that pays and the third the seconds taken. With 5
    // and 2, level 5 goes from 30 to 28 and level 4 keeps 30.
    struct Penalty {
        float timeLeft;
        int level;
        std::vector<int> rc;
        float expected;
    };
    const Penalty penalties[] = {
        {30, 5, {1, 5, 2}, 28},
        {30, 4, {1, 5, 2}, 30},  // below the first penalised level
        {1.5f, 9, {1, 5, 2}, 0},  // never below 0
        {30, 7, {1}, 28},         // a short remote list reads the defaults 5 and 2
        {30, 0, {1, 0, 10}, 20},
    };
    for (const Penalty& p : penalties)
        EXPECT_FLOAT_EQ(AfterCrashPenalty(p.timeLeft, p.level, p.rc), p.expected) << p.timeLeft << " lv " << p.level;

    // A mission gives 100, and the rows fit a need of 100 times the level. Level 2 with 190
    // reaches 290 of 200 and rises, and the rest is dropped, not carried over. Level 3 reaches 290
    // of 300 and stays. Exactly reaching the need is enough.
    struct Xp {
        int level;
        float experience;
        int levelAfter;
        float experienceAfter;
    };
    const Xp xps[] = {{2, 190, 3, 0}, {3, 190, 3, 290}, {1, 0, 2, 0}, {5, 399, 5, 499}};
    for (const Xp& x : xps) {
        // Copied because GainMissionExperience changes both arguments in place, while the messages
        // still need the starting values.
        int level = x.level;
        float experience = x.experience;
        GainMissionExperience(level, experience);
        EXPECT_EQ(level, x.levelAfter) << x.level << "/" << x.experience;
        EXPECT_FLOAT_EQ(experience, x.experienceAfter) << x.level << "/" << x.experience;
    }
}

// The full reward is 1000 times the first argument, and a win pays it whole. Otherwise the share
// of hit points taken counts at 70 percent, so even overkill gives no more than 3000 * 0.7 = 2100.
TEST(RunRulesTest, BossRewardIsTheShareTakenAtSeventyPercent) {
    EXPECT_EQ(BossReward(2, false, 60, 100), 560);  // 0.4 * 2000 * 0.7
    EXPECT_EQ(BossReward(2, true, 60, 100), 2000);
    EXPECT_EQ(BossReward(3, false, 100, 100), 0);
    EXPECT_EQ(BossReward(3, false, -20, 100), 2100);  // overkill counts as all
    EXPECT_EQ(BossReward(3, false, 10, 0), 0);        // no hit points known: nothing taken
}

// The angle changes by speed times direction times time: 10 + 1.5 * 1 * 2 = 13. Below 0 it comes
// back from the top, 0.5 - 2 = -1.5 becoming 358.5.
TEST(RunRulesTest, SkyRotationWrapsIntoZeroTo360) {
    EXPECT_FLOAT_EQ(SpinRotation(0.5f, 2, -1, 1), 358.5f);
    EXPECT_FLOAT_EQ(SpinRotation(359, 2, 1, 1), 1);
    EXPECT_FLOAT_EQ(SpinRotation(10, 1.5f, 1, 2), 13);
    // A tiny negative angle plus 360 rounds to exactly 360 as a float, which is outside the range.
    // The result must still be below 360.
    const float r = SpinRotation(0, 1e-9f, -1, 1);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 360);
}

// The four settings have different sizes, so each expected vector shows which field it came from:
// 1 uses the left value alone, 4 the down value alone and 8 right with down. Choice 9 does not
// bend.
TEST(RunRulesTest, BendTargetsAndWhereTheRoadMayBend) {
    GameTotal_SO total;
    total.curved_left = 0.5f;
    total.curved_right = -0.4f;
    total.curved_up = 0.3f;
    total.curved_down = -0.2f;
    EXPECT_EQ(BendTargets(1, total), eng::Vec2(0.5f, 0));
    EXPECT_EQ(BendTargets(2, total), eng::Vec2(-0.4f, 0));
    EXPECT_EQ(BendTargets(4, total), eng::Vec2(0, -0.2f));
    EXPECT_EQ(BendTargets(6, total), eng::Vec2(0.4f, 0.3f));
    EXPECT_EQ(BendTargets(8, total), eng::Vec2(-0.4f, -0.2f));
    EXPECT_EQ(BendTargets(9, total), eng::Vec2(0, 0));

    eng::Random rng(7);
    // A 1 at the front of the first list switches bending on. The second list is a chance: {1,
    // 100} draws at 100 percent and {1, 0} at none, while {0, 0} skips the draw, so those results
    // do not depend on the random numbers.
    const std::vector<int> on{1, 10, 15, 10, 15}, always{0, 0};
    for (Location l : {Location::Beach, Location::Factory, Location::Undersea})
        for (int i = 0; i < 20; ++i) EXPECT_FALSE(BendAllowed(GameMode::Endless, l, on, {1, 100}, rng)) << ToString(l);
    for (Location l : {Location::Highway, Location::Desert, Location::City, Location::Winter, Location::Jurassic})
        EXPECT_TRUE(BendAllowed(GameMode::Career, l, on, always, rng)) << ToString(l);
    // From here each line changes one thing in a case that was allowed: the mode, the switch, the
    // chance, and the list left empty.
    EXPECT_FALSE(BendAllowed(GameMode::Boss, Location::City, on, always, rng));
    EXPECT_FALSE(BendAllowed(GameMode::Career, Location::City, {0, 10, 15, 10, 15}, always, rng));
    EXPECT_FALSE(BendAllowed(GameMode::Career, Location::City, on, {1, 0}, rng)) << "chance 0 of 100";
    EXPECT_TRUE(BendAllowed(GameMode::Career, Location::City, {}, always, rng)) << "empty list: defaults";
}

TEST(RunRulesTest, RoadBordersFollowTheLaneLayout) {
    TrafficSegment two;
    two.lanes = {1.75f, 5.25f};
    two.oppositeLanes = {-1.75f, -5.25f};
    two.hasOppositeLanes = true;
    two.laneWidth = 3.5f;
    // Start values that no layout here produces, so a border that was not written would show.
    float left = -9, right = 9;
    ASSERT_TRUE(RoadBorders(two, DifficultyMode::TwoWay, left, right));
    EXPECT_FLOAT_EQ(right, 5.25f + 1.75f + 0.2f);
    EXPECT_FLOAT_EQ(left, -5.25f - 1.75f - 0.2f);
    TrafficSegment one;
    one.lanes = {-5.25f, -1.75f, 1.75f, 5.25f};
    one.laneWidth = 3.5f;
    ASSERT_TRUE(RoadBorders(one, DifficultyMode::OneWay, left, right));
    EXPECT_FLOAT_EQ(left, -5.25f - 1.75f - 0.2f);
    TrafficSegment none;
    // Set again because the call before wrote -7.2 into it; only then does the check show that a
    // failed call leaves the border alone.
    left = -9;
    EXPECT_FALSE(RoadBorders(none, DifficultyMode::OneWay, left, right));
    EXPECT_EQ(left, -9) << "no lanes: borders kept";
}

// Two flags work together: seen stays true once weather has been given, while first is true only
// for the run that gave it.
TEST(RunRulesTest, WeatherEffectsFromLevelTwoFirstThenEveryThreeOrFourRuns) {
    eng::Random rng(3);
    D_Common common;
    bool seen = false, first = false;
    EXPECT_FALSE(DecideWeatherEffects(1, seen, common, rng, first)) << "career level 1 never";
    EXPECT_FALSE(seen);
    EXPECT_TRUE(DecideWeatherEffects(2, seen, common, rng, first));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(first);
    // Afterwards one run in every 3 or 4.
    std::vector<int> gaps;
    // Counts the runs since the last weather, the one that has it included, so a gap of 3 means
    // two runs without.
    int since = 0;
    for (int run = 0; run < 40; ++run) {
        ++since;
        if (DecideWeatherEffects(5, seen, common, rng, first)) {
            EXPECT_FALSE(first);
            gaps.push_back(since);
            since = 0;
        }
    }
    // With gaps of at most 4, 40 runs hold about ten weather runs. Asserting nine also keeps the
    // loop below from passing on an empty list.
    ASSERT_GE(gaps.size(), 9u);
    for (int g : gaps) EXPECT_TRUE(g == 3 || g == 4) << g;
}

TEST(RunRulesTest, WeatherEffectFlagsByLocation) {
    eng::Random rng(11);
    // The flags are static and outlive each call, so they are cleared before every draw. Otherwise
    // an earlier result could be taken for the new one.
    auto clear = [] { GameStateData::isRaining = GameStateData::isFog = GameStateData::isSnowing = false; };
    // The first weather run outside Winter with a wet weather rains.
    clear();
    ChooseWeatherEffects(Location::City, 1, true, GameMode::Career, rng);
    EXPECT_TRUE(GameStateData::isRaining);
    // Winter never rains on a dry weather; Boss runs have no fog; a dry weather elsewhere never
    // rains or snows.
    for (int i = 0; i < 50; ++i) {
        clear();
        ChooseWeatherEffects(Location::Winter, 0, false, GameMode::Endless, rng);
        EXPECT_FALSE(GameStateData::isRaining);
        // Two bools that differ mean exactly one is set: a dry winter run gets either snow or fog,
        // not both and not neither.
        EXPECT_NE(GameStateData::isSnowing, GameStateData::isFog);
        clear();
        ChooseWeatherEffects(Location::Desert, 1, false, GameMode::Boss, rng);
        EXPECT_FALSE(GameStateData::isFog);
        clear();
        ChooseWeatherEffects(Location::Desert, 0, false, GameMode::Endless, rng);
        EXPECT_FALSE(GameStateData::isRaining || GameStateData::isSnowing);
    }
    // Leaves no weather behind for the tests that follow in the same process.
    clear();
}

// The counter in common is the pause after a flare. A refusal for night or fog must not touch it,
// while an eligible run counts it down by one.
TEST(RunRulesTest, SunFlareRules) {
    eng::Random rng(5);
    D_Common common;
    auto clear = [] { GameStateData::isRaining = GameStateData::isFog = GameStateData::isSnowing = false; };
    clear();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(DecideSunFlare(TimeOfDay::Night, 3, common, rng));
    GameStateData::isFog = true;
    EXPECT_FALSE(DecideSunFlare(TimeOfDay::Noon, 3, common, rng));
    clear();
    EXPECT_EQ(common.lensFlareShow, 0) << "runs without a chance leave the counter";
    // Once shown, the next three eligible runs have none.
    int shownAt = -1;
    // The flare is a matter of chance, so up to 40 eligible runs are tried and the loop ends at
    // the first that shows it, with the counter freshly set.
    for (int i = 0; i < 40 && shownAt < 0; ++i)
        if (DecideSunFlare(TimeOfDay::Evening, 3, common, rng)) shownAt = i;
    ASSERT_GE(shownAt, 0);
    EXPECT_EQ(common.lensFlareShow, 3);
    // Each eligible run uses up one of the three pauses, so the counter goes 3, 2, 1, 0 with no
    // flare in between.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(DecideSunFlare(TimeOfDay::Noon, 3, common, rng)) << i;
    EXPECT_EQ(common.lensFlareShow, 0);
    // Memory tier 1 never shows it.
    for (int i = 0; i < 20; ++i) {
        // The counter is set to 0 each time, so a refusal here comes from the memory tier and not
        // from a pause.
        common.lensFlareShow = 0;
        EXPECT_FALSE(DecideSunFlare(TimeOfDay::Noon, 1, common, rng));
    }
}

// The alpha runs from 50 to 150 of 255 with the speed's share of the maximum, held between 0 and
// 1: half speed gives 100, while 200 of 100 stops at 150.
TEST(RunRulesTest, SpeedLines) {
    EXPECT_FLOAT_EQ(SpeedLinesAlpha(50, 100), 100.0f / 255.0f);
    EXPECT_FLOAT_EQ(SpeedLinesAlpha(200, 100), 150.0f / 255.0f);
    EXPECT_FLOAT_EQ(SpeedLinesAlpha(-5, 100), 50.0f / 255.0f);
    // The rows fit 20 times the speed share times the third argument, cut to a whole number: 0.8 *
    // 20 = 16, and with 0.3 it is 4.8, so 4. The 7 passed in has no effect there, while below half
    // speed the count falls from the 20 passed in.
    EXPECT_EQ(SpeedLinesMaxParticles(80, 100, 1, 7, 0.02f), 16);
    EXPECT_EQ(SpeedLinesMaxParticles(80, 100, 0.3f, 7, 0.02f), 4);
    EXPECT_EQ(SpeedLinesMaxParticles(40, 100, 1, 20, 0.02f), 18) << "below half: decays";
}

}  // namespace
