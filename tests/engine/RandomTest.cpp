/*
 * Pins down the random generator: the exact numbers for a seed, the ends of its ranges and the
 * evenness of its draws. Local generators use fixed seeds, so the statistical checks give the same
 * verdict on each run and their tolerances need no room for bad luck. The shared Global generator
 * is reseeded by the first test and stays that way afterwards.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace {

using eng::Random;

TEST(Random, SeedFixesTheSequenceOnEveryMachine) {
    // PCG32 output for seed 42 on its fixed stream: a changed algorithm breaks saved replays.
    Random r(42);
    EXPECT_EQ(r.NextU32(), 0xc2f57bd6u);
    EXPECT_EQ(r.NextU32(), 0x6b07c4a9u);
    EXPECT_EQ(r.NextU32(), 0x72b7b29bu);

    // Equal seeds must run in step, a neighbouring seed must differ at least once in 100 draws,
    // and seeding again must restart the sequence.
    Random a(7), b(7), c(8);
    std::vector<uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t v = a.NextU32();
        first.push_back(v);
        EXPECT_EQ(v, b.NextU32());
        differs |= v != c.NextU32();
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    for (uint32_t v : first) EXPECT_EQ(a.NextU32(), v);

    Random::Global().Seed(7);
    EXPECT_EQ(Random::Global().NextU32(), first[0]);
}

TEST(Random, UnitIntervalsStayHalfOpen) {
    Random r(1);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        float f = r.Value();
        double d = r.NextDouble();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        sum += d;
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(Random, IntegerRangesNameTheirUpperEnd) {
    Random r(3);
    // Slot 0 stays unused so that values 1 to 6 index directly; the other range, -3 to 2, is
    // shifted by 3 onto slots 0 to 5.
    int inclusive[7] = {};
    int exclusive[6] = {};
    for (int i = 0; i < 60000; ++i) {
        int a = r.RangeInclusive(1, 6);
        ASSERT_GE(a, 1);
        ASSERT_LE(a, 6);
        ++inclusive[a];
        int b = r.RangeExclusive(-3, 3);
        ASSERT_GE(b, -3);
        ASSERT_LT(b, 3);
        ++exclusive[b + 3];
    }
    // 60,000 draws over six values make 10,000 each with a standard deviation near 91, so 500 is a
    // wide margin.
    for (int face = 1; face <= 6; ++face) EXPECT_NEAR(inclusive[face], 10000, 500) << face;
    for (int n : exclusive) EXPECT_NEAR(n, 10000, 500);

    struct Case {
        // An empty or reversed range answers its lower argument: (5, 2) gives 5 from both calls.
        int min, max, inclusiveAnswer, exclusiveAnswer;
    } degenerate[] = {{5, 5, 5, 5}, {5, 2, 5, 5}, {INT_MAX, INT_MIN, INT_MAX, INT_MAX}};
    for (const Case& c : degenerate) {
        EXPECT_EQ(r.RangeInclusive(c.min, c.max), c.inclusiveAnswer);
        EXPECT_EQ(r.RangeExclusive(c.min, c.max), c.exclusiveAnswer);
    }
    // Turning the inclusive end into an exclusive one by adding 1 would overflow here.
    EXPECT_EQ(r.RangeInclusive(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(r.RangeExclusive(INT_MAX - 1, INT_MAX), INT_MAX - 1);

    std::set<bool> signs;
    // This span holds 2^32 values, one more than a 32-bit width can express.
    for (int i = 0; i < 64; ++i) signs.insert(r.RangeInclusive(INT_MIN, INT_MAX) < 0);
    EXPECT_EQ(signs.size(), 2u) << "the full int range reaches both halves";
}

TEST(Random, LargeRangesCarryNoModuloBias) {
    // With 2^32 % n taken the lazy way, the low two thirds of this range would come up 3/4 of the time.
    Random r(11);
    // 2^32 is 2n + 2^30, so a plain remainder reaches values below 2^30 three times and the rest
    // twice.
    const int n = 1610612736;  // 1.5 * 2^30
    int low = 0;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) low += r.RangeExclusive(0, n) < (1 << 30);
    EXPECT_NEAR(static_cast<double>(low) / draws, 2.0 / 3.0, 0.015);
}

TEST(Random, FloatRangeCoversBothEnds) {
    Random r(5);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // About 40 of the 200,000 draws should fall in the last 0.001 at either end.
    EXPECT_LT(lo, -1.999f);
    EXPECT_GT(hi, 2.999f);
    EXPECT_EQ(r.Range(4.5f, 4.5f), 4.5f);
    for (int i = 0; i < 1000; ++i) {
        // Reversed float bounds still draw between the two, unlike the integer ranges above.
        float v = r.Range(3.0f, 1.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 3.0f);
    }
}

TEST(Random, InsideUnitSphereFillsTheBallAndFollowsTheSeed) {
    Random r(77), again(77);
    eng::Vec3 sum(0);
    int outerShell = 0, positive[3] = {0, 0, 0};
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        eng::Vec3 p = r.InsideUnitSphere();
        ASSERT_EQ(p, again.InsideUnitSphere());
        float len = glm::length(p);
        ASSERT_LE(len, 1.0f + 1e-6f);
        sum += p;
        // 0.7937 cubed is about one half, so an even fill puts half the points beyond it; points
        // crowded at the centre would fail.
        if (len > 0.7937f) ++outerShell;  // the outer half of the volume
        for (int k = 0; k < 3; ++k) positive[k] += p[k] > 0.5f;
    }
    EXPECT_LT(glm::length(sum / float(n)), 0.02f);
    EXPECT_NEAR(outerShell / float(n), 0.5f, 0.02f);
    // A coordinate above 0.5: the cap's share of the ball is 5/32.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(positive[k] / float(n), 5.0f / 32.0f, 0.015f);
}

}  // namespace
