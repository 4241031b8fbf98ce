/*
 * Stores keys in time order and samples between them by step, linear or cubic interpolation. The
 * constructor and AddKey keep the order that Sample's binary search and end checks depend on.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Key> k, CurveInterpolation mode) : keys(std::move(k)), interpolation(mode) {
    // A stable sort keeps keys with equal times in the order given, which decides the value on
    // each side of a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve& AnimationCurve::AddKey(float time, const Vec3& value) {
    // Finds the first later key, so a new key lands after those with the same time.
    auto at = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    keys.insert(at, Key{time, value});
    return *this;
}

Vec3 AnimationCurve::Tangent(size_t i) const {
    // Slope through the neighbours; the end keys use their one neighbour.
    size_t a = i == 0 ? 0 : i - 1;
    // With times 0, 1, 3 and x values 0, 2, 6, the middle slope is (6 - 0) / (3 - 0) = 2 per
    // second. Keys that share one time give a zero slope instead of a division by zero.
    size_t b = std::min(i + 1, keys.size() - 1);
    float dt = keys[b].time - keys[a].time;
    return dt > 0 ? (keys[b].value - keys[a].value) / dt : Vec3(0);
}

Vec3 AnimationCurve::Sample(float time) const {
    if (keys.empty()) return Vec3(0);
    // These two end checks also ensure that the search below finds a key with another before it,
    // so i0 and i1 are valid.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    size_t i1 = size_t(next - keys.begin());
    size_t i0 = i1 - 1;
    const Key& k0 = keys[i0];
    const Key& k1 = keys[i1];
    float span = k1.time - k0.time;
    float u = span > 0 ? (time - k0.time) / span : 1.0f;
    switch (interpolation) {
        case CurveInterpolation::Step: return k0.value;
        case CurveInterpolation::Linear: return glm::mix(k0.value, k1.value, u);
        case CurveInterpolation::Smooth: {
            float u2 = u * u, u3 = u2 * u;
            // Cubic Hermite weights. The tangents are per second while u runs from 0 to 1, hence
            // the factor span.
            float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
            return h00 * k0.value + h10 * span * Tangent(i0) + h01 * k1.value + h11 * span * Tangent(i1);
        }
    }
    return k0.value;
}

bool AnimationCurve::ParseInterpolation(std::string_view name, CurveInterpolation& out) {
    if (name == "linear") out = CurveInterpolation::Linear;
    else if (name == "smooth") out = CurveInterpolation::Smooth;
    else if (name == "step") out = CurveInterpolation::Step;
    else return false;
    return true;
}

}  // namespace eng
