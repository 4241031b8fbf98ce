#pragma once
// Seeded noise and random draws: the same seed gives the same clip on every build.

#include <cstdint>

namespace sfx {

class Noise {
public:
    explicit Noise(uint64_t seed);

    float White();                          // uniform in [-1, 1)
    float Pink();                           // about -3 dB per octave, roughly unit peak
    float Brown();                          // integrated white, leaky, roughly unit peak
    double Uniform(double lo, double hi);   // in [lo, hi)
    int IntInclusive(int lo, int hi);
    bool Chance(double p);

private:
    uint64_t Next();

    uint64_t state;
    float pink[7] = {};
    float brown = 0;
};

}  // namespace sfx
