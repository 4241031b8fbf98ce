// The result arithmetic: score, reward rows (halves to even), police fines and payouts, coin
// texts and the count-up's eased steps.

#include "screens/SettlementRewardTally.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using namespace SettlementRules;

// Checks the arithmetic behind the result screens without an engine, a save or a screen. Most
// tests walk a table that pairs plain inputs, or a RunResult built from them, with the expected
// numbers, and call the SettlementRules functions directly. No state is shared, so the tests can
// run in any order.
TEST(SettlementRulesTest, ResultScore) {
    struct Case {
        float timeLeft, highSpeed;
        int overtakes;
        float opposite;
        float score;
    };
    // The cases fix the weights: 150 a second left, 50 a second at high speed, 100 an overtake and
    // 100 a second in the opposite lane. The first is 120.5 * 50 + 10 * 100 + 3.25 * 100 = 7350.
    const Case cases[] = {
        {-5, 120.5f, 10, 3.25f, 7350},  // time left below 0 counts as 0
        {10, 0, 0, 0, 1500},
        {0.339f, 0, 0, 0, 50},          // 50.85 floors
        {0, 2, 1, 0, 200},
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RunResult r;
        r.timeLeft = c.timeLeft;
        r.highSpeedTime = c.highSpeed;
        r.overtakes = c.overtakes;
        r.oppositeLaneTime = c.opposite;
        EXPECT_FLOAT_EQ(ResultScore(r), c.score) << c.timeLeft << " " << c.highSpeed << " " << c.overtakes;
    }
    // One NaN input must give a score of 0 and not spread into the result.
    RunResult bad;
    bad.highSpeedTime = NAN;
    EXPECT_FLOAT_EQ(ResultScore(bad), 0);
}

TEST(SettlementRulesTest, RewardRowsRoundHalvesToEvenAndOneWayPaysNoOppositeLane) {
    struct Case {
        float highSpeed, opposite;
        int overtakes, levelCoins;
        bool twoWay;
        int highRow, oppositeRow, overtakeRow, total;
    };
    // High speed pays 10 a second, the opposite lane 12 a second and an overtake 5. So 100.25 s
    // gives 1002.5, rounded to the even 1002, and 100.75 s gives 1007.5, rounded to 1008. The
    // inputs are exact in binary, which makes these true halves. The last case drops the 39 of the
    // opposite lane: 50 + 150 = 200.
    const Case cases[] = {
        {100.25f, 0, 0, 0, true, 1002, 0, 0, 1002},
        {100.75f, 0, 0, 0, true, 1008, 0, 0, 1008},
        {0.25f, 0, 0, 0, true, 2, 0, 0, 2},  // 2.5 goes down to 2
        {0, 3.25f, 10, 150, true, 0, 39, 50, 239},
        {0, 0.125f, 0, 0, true, 0, 2, 0, 2},  // 1.5 goes up to 2
        {0, 0.375f, 0, 0, true, 0, 4, 0, 4},  // 4.5 goes down to 4
        {0, 3.25f, 10, 150, false, 0, 0, 50, 200},
    };
    for (const Case& c : cases) {
        RunResult r;
        r.highSpeedTime = c.highSpeed;
        r.oppositeLaneTime = c.opposite;
        r.overtakes = c.overtakes;
        r.levelCoins = c.levelCoins;
        r.twoWay = c.twoWay;
        const SettlementRows rows = RewardRows(r);
        SCOPED_TRACE(testing::Message() << c.highSpeed << " " << c.opposite << " " << c.twoWay);
        EXPECT_EQ(rows.highSpeed, c.highRow);
        EXPECT_EQ(rows.oppositeLane, c.oppositeRow);
        EXPECT_EQ(rows.overtakes, c.overtakeRow);
        EXPECT_EQ(rows.levelCoins, c.levelCoins);
        EXPECT_EQ(rows.Total(), c.total);
    }
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    // A value too large for int stops at INT_MAX, and NaN becomes 0.
    EXPECT_EQ(RoundHalfEven(1e300), INT_MAX);
    EXPECT_EQ(RoundHalfEven(NAN), 0);
}

TEST(SettlementRulesTest, FinesGrowByFiftyUpToTwoHundredAndNeverTakeFromTheBalance) {
    // The fine is 50 times one more than the earlier fines, held at 200 from the third on; a
    // negative count is treated as 0.
    const int fines[][2] = {{0, 50}, {1, 100}, {2, 150}, {3, 200}, {4, 200}, {1000, 200}, {-3, 50}};
    for (const auto& f : fines) EXPECT_EQ(PoliceFine(f[0]), f[1]) << f[0];
    EXPECT_EQ(PolicePayout(120, 150), 0);
    EXPECT_EQ(PolicePayout(120, 50), 70);
    EXPECT_EQ(PolicePayout(120, 0), 120);
    EXPECT_EQ(PolicePayout(0, 200), 0);
}

TEST(SettlementRulesTest, CoinTextsGroupThousandsFromOneThousand) {
    EXPECT_EQ(CoinText(0), "0");
    EXPECT_EQ(CoinText(999), "999");
    EXPECT_EQ(CoinText(1000), "1,000");
    EXPECT_EQ(CoinText(1234567), "1,234,567");
}

TEST(SettlementRulesTest, CountUpEasesOutFromZeroToTheTotal) {
    const CountUpValue v{0, 1000};
    EXPECT_EQ(v.At(0, 1.7f), 0);
    EXPECT_EQ(v.At(0.85f, 1.7f), 750);  // out-quad: 1 - 0.5^2
    EXPECT_EQ(v.At(1.7f, 1.7f), 1000);
    EXPECT_EQ(v.At(5, 1.7f), 1000);
    EXPECT_EQ(v.At(0.5f, 0), 1000) << "no duration shows the total";
    // Starting at -1 lets the first value, 0, pass; after that no step may fall below the one
    // before.
    int last = -1;
    for (float t = 0; t < 1.7f; t += 0.05f) {
        EXPECT_GE(v.At(t, 1.7f), last);
        last = v.At(t, 1.7f);
    }
    SettlementRewardTally tally;
    tally.Add(1002);
    tally.Add(39);
    EXPECT_EQ(tally.Total(), 1041);
}

}  // namespace
