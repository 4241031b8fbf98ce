#pragma once
// The engine's seedable random source. Its own algorithm (PCG32), so a seed gives the same
// sequence on every machine and compiler; no std distributions, whose output is not portable.

#include "engine/math/Math.h"

#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed);
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // [0, 1)
    float Value();
    double NextDouble();
    // Uniform without modulo bias. max < min answers min.
    int RangeInclusive(int min, int max);
    // max <= min answers min.
    int RangeExclusive(int min, int maxExclusive);
    // Both ends can come up; min > max is allowed and mirrors the range.
    float Range(float min, float max);
    // Uniform in the solid unit ball (rejection from the cube, so the seed fixes the point).
    Vec3 InsideUnitSphere();

    // The game's shared source; --seed sets it through Global().Seed(n).
    static Random& Global();

private:
    uint32_t Below(uint32_t bound);

    uint64_t state = 0;
};

}  // namespace eng
