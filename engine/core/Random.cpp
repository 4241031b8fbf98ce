/*
 * Generates a repeatable stream of numbers from one 64-bit state. Every draw goes through NextU32,
 * which advances that state, so the number and order of calls decide what later calls return.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace eng {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// One fixed stream: the seed alone decides the sequence.
constexpr uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
    state = 0;
    NextU32();
    state += seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    // The output comes from the state before the step, and its top five bits pick the rotation.
    // The & 31 keeps the left shift legal when rot is 0, since shifting by 32 is undefined.
    auto xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    auto rot = static_cast<uint32_t>(old >> 59);
    return (xorShifted >> rot) | (xorShifted << ((32 - rot) & 31));
}

// 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and rounding never
// reaches 1.
float Random::Value() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }

double Random::NextDouble() {
    uint64_t bits = (uint64_t(NextU32()) << 32 | NextU32()) >> 11;
    return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
}

// Lemire's multiply-and-reject: unbiased, and rarely divides.
uint32_t Random::Below(uint32_t bound) {
    uint64_t m = uint64_t(NextU32()) * bound;
    auto low = static_cast<uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound, 6 for a bound of 10. Redrawing when low is under it leaves each
        // result equally many draws.
        uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = uint64_t(NextU32()) * bound;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

int Random::RangeInclusive(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(int64_t(max) - min) + 1;
    // The full int range spans 2^32 values, too many for Below's argument, but a raw draw covers
    // exactly that many.
    uint32_t offset = span > 0xffffffffULL ? NextU32() : Below(static_cast<uint32_t>(span));
    return static_cast<int>(int64_t(min) + offset);
}

int Random::RangeExclusive(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return static_cast<int>(int64_t(min) + Below(static_cast<uint32_t>(int64_t(maxExclusive) - min)));
}

float Random::Range(float min, float max) {
    // 24 bits over [0, 1] inclusive, so max itself comes up too.
    double t = static_cast<double>(NextU32() >> 8) * (1.0 / 16777215.0);
    double v = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    return std::clamp(static_cast<float>(v), std::min(min, max), std::max(min, max));
}

Random& Random::Global() {
    static Random global(std::random_device{}());
    return global;
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace eng
