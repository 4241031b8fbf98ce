#include "engine/math/Math.h"

#include <gtest/gtest.h>

namespace {

using eng::Quat;
using eng::Vec3;
namespace math = eng::math;

// Same rotation (q and -q are one rotation).
void ExpectSameRotation(const Quat& a, const Quat& b) {
    float dot = std::abs(glm::dot(a, b));
    EXPECT_NEAR(dot, 1.0f, 1e-5f) << "a=" << a.w << "," << a.x << "," << a.y << "," << a.z;
}

TEST(MathToEuler, GivesBackTheAnglesInsideTheCanonicalRange) {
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
    for (float x : {90.0f, -90.0f, 89.9999f, 90.001f})
        for (float y : {0.0f, 30.0f, 200.0f})
            for (float z : {0.0f, 45.0f, 300.0f}) {
                Quat q = math::Euler({x, y, z});
                ExpectSameRotation(math::Euler(math::ToEuler(q)), q);
            }
}

TEST(MathToEuler, TinyNegativeAngleWrapsBelow360) {
    Vec3 e = math::ToEuler(math::Euler({0, -1e-6f, 0}));
    EXPECT_LT(e.y, 360.0f);
}

}  // namespace
