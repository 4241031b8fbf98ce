/*
 * Tests the conversion between Euler angles in degrees and quaternions, and the Perlin noise
 * function. Angles are compared one by one only where the answer is unique; elsewhere they are
 * converted back and compared as rotations.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::Quat;
using eng::Vec3;
namespace math = eng::math;

// Same rotation (q and -q are one rotation).
void ExpectSameRotation(const Quat& a, const Quat& b) {
    // For unit quaternions the dot product is 1 when they are equal and -1 when one is the
    // negative of the other, so the absolute value accepts both.
    float dot = std::abs(glm::dot(a, b));
    EXPECT_NEAR(dot, 1.0f, 1e-5f) << "a=" << a.w << "," << a.x << "," << a.y << "," << a.z;
}

TEST(MathToEuler, GivesBackTheAnglesInsideTheCanonicalRange) {
    // x stays below 90 or above 270, and y and z lie from 0 up to 360. Outside that range another
    // triple describes the same rotation: x = 100 can equally be 80 with y and z turned by 180.
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {45, 300, 5}, {80, 170, 359}, {300, 0, 0},
                          {0, 90, 0}, {0, 0, 270}, {275, 10, 200}};
    for (Vec3 e : cases) {
        Vec3 back = math::ToEuler(math::Euler(e));
        EXPECT_NEAR(back.x, e.x, 1e-3f) << e.x << "," << e.y << "," << e.z;
        EXPECT_NEAR(back.y, e.y, 1e-3f) << e.x << "," << e.y << "," << e.z;
        EXPECT_NEAR(back.z, e.z, 1e-3f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(MathToEuler, AnyRotationRoundTripsAndStaysInRange) {
    for (float x = -720; x <= 720; x += 37.5f)
        for (float y = -400; y <= 400; y += 41)
            for (float z = -400; z <= 400; z += 53) {
                Quat q = math::Euler({x, y, z});
                Vec3 e = math::ToEuler(q);
                for (float c : {e.x, e.y, e.z}) {
                    EXPECT_GE(c, 0.0f);
                    EXPECT_LT(c, 360.0f);
                }
                ExpectSameRotation(math::Euler(e), q);
            }
}

TEST(MathToEuler, GimbalLockStillRoundTrips) {
    // At x = 90 or -90 the y and z turns share one axis, so only their combination is determined.
    // The other two values lie just beside the pole.
    for (float x : {90.0f, -90.0f, 89.9999f, 90.001f})
        for (float y : {0.0f, 30.0f, 200.0f})
            for (float z : {0.0f, 45.0f, 300.0f}) {
                Quat q = math::Euler({x, y, z});
                ExpectSameRotation(math::Euler(math::ToEuler(q)), q);
            }
}

TEST(MathToEuler, TinyNegativeAngleWrapsBelow360) {
    // Adding 360 to -1e-6 rounds to exactly 360 in a float, which the range excludes.
    Vec3 e = math::ToEuler(math::Euler({0, -1e-6f, 0}));
    EXPECT_LT(e.y, 360.0f);
}

TEST(MathPerlinNoise, SmoothBoundedAndFixed) {
    using eng::math::PerlinNoise;
    // lo and hi start at the opposite ends of the range, so the first sample replaces them.
    float lo = 1, hi = 0, mean = 0;
    int n = 0;
    for (float x = -20.3f; x < 20; x += 0.37f)
        for (float y = -7.1f; y < 7; y += 0.41f) {
            float v = PerlinNoise(x, y);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            mean += v;
            ++n;
            // Continuous: a small step moves it a little.
            ASSERT_LT(std::fabs(PerlinNoise(x + 0.001f, y) - v), 0.01f);
        }
    EXPECT_NEAR(mean / n, 0.5f, 0.05f);
    EXPECT_LT(lo, 0.25f);  // it really varies
    EXPECT_GT(hi, 0.75f);
    EXPECT_FLOAT_EQ(PerlinNoise(3, -4), 0.5f);
    EXPECT_NE(PerlinNoise(0.3f, 1.7f), PerlinNoise(1.7f, 0.3f));  // the axes differ
    // The pattern repeats every 256 units; the tolerance covers the coarser fraction of 256.3f.
    EXPECT_NEAR(PerlinNoise(0.3f, 0.7f), PerlinNoise(256.3f, 0.7f), 1e-4f);
    // Far-off and broken inputs stay defined.
    float far = PerlinNoise(3.0e9f, 0.2f);
    // 3.0e9 is larger than a 32-bit int can hold.
    EXPECT_TRUE(far >= 0 && far <= 1);
    EXPECT_FLOAT_EQ(PerlinNoise(NAN, 1), 0.5f);
}

}  // namespace
