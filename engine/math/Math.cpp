#include "engine/math/Math.h"

namespace eng::math {

namespace {

float Wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0.0f) w += 360.0f;
    // fmod of a tiny negative angle plus 360 can round up to exactly 360.
    return w >= 360.0f ? 0.0f : w;
}

}  // namespace

// Euler() builds R = Ry * Rx * Rz, whose matrix has
//   m(1,2) = -sin x,  m(0,2) = sin y cos x,  m(2,2) = cos y cos x,
//   m(1,0) = cos x sin z,  m(1,1) = cos x cos z.
Vec3 ToEuler(const Quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
    float sx = -m[2][1];
    float cx = std::hypot(m[2][0], m[2][2]);
    float x = std::atan2(sx, cx);  // better conditioned than asin near +-90
    float y;
    float z;
    if (cx > 1e-5f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: y and z turn about the same axis, so put it all in y.
        z = 0.0f;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

}  // namespace eng::math
