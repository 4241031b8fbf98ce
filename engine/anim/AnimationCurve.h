#pragma once
// A keyframed 3-vector over time (a position, Euler rotation in degrees or scale of one
// transform). Sampling before the first key or after the last holds the end value.

#include "engine/math/Math.h"

#include <string_view>
#include <vector>

namespace eng {

enum class CurveInterpolation : uint8_t {
    Linear,
    Smooth,  // cubic through the keys, tangents from the neighbouring keys
    Step,    // holds each key until the next
};

class AnimationCurve {
public:
    struct Key {
        float time = 0;
        Vec3 value{0, 0, 0};
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys, CurveInterpolation mode = CurveInterpolation::Linear);

    AnimationCurve& AddKey(float time, const Vec3& value);
    void SetInterpolation(CurveInterpolation mode) { interpolation = mode; }

    Vec3 Sample(float time) const;
    bool Empty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    const std::vector<Key>& Keys() const { return keys; }
    CurveInterpolation Interpolation() const { return interpolation; }

    static bool ParseInterpolation(std::string_view name, CurveInterpolation& out);

private:
    Vec3 Tangent(size_t i) const;

    std::vector<Key> keys;  // sorted by time
    CurveInterpolation interpolation = CurveInterpolation::Linear;
};

}  // namespace eng
