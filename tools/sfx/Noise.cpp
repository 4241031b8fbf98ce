/*
 * Produces repeatable pseudo-random numbers and shapes them into white, pink and brown noise.
 * Every draw advances one shared 64-bit state, so results depend on the seed and on the order of
 * calls. Pink and brown also keep their own filter memory between samples.
 */
#include "tools/sfx/Noise.h"

namespace sfx {

Noise::Noise(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // Zero is the one state xorshift cannot leave: every later draw would be zero.
    if (state == 0) state = 1;
    for (int i = 0; i < 8; ++i) Next();
}

uint64_t Noise::Next() {
    // xorshift64*: tiny and plenty for audio noise.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
}

// The top 53 bits divided by 2^52 span 0 to 2, then shift down by 1.
float Noise::White() { return static_cast<float>(static_cast<double>(Next() >> 11) / 4503599627370496.0 - 1.0); }

float Noise::Pink() {
    // Paul Kellet's economical filter.
    const float w = White();
    pink[0] = 0.99886f * pink[0] + w * 0.0555179f;
    pink[1] = 0.99332f * pink[1] + w * 0.0750759f;
    pink[2] = 0.96900f * pink[2] + w * 0.1538520f;
    pink[3] = 0.86650f * pink[3] + w * 0.3104856f;
    pink[4] = 0.55000f * pink[4] + w * 0.5329522f;
    pink[5] = -0.7616f * pink[5] - w * 0.0168980f;
    const float out = pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + w * 0.5362f;
    // Stored after the sum, so this term enters one sample late.
    pink[6] = w * 0.115926f;
    return out * 0.2f;
}

float Noise::Brown() {
    // The 0.995 leak stops the running sum from drifting without bound.
    brown = 0.995f * brown + 0.05f * White();
    return brown * 2.5f;
}

double Noise::Uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(Next() >> 11) / 9007199254740992.0; }

int Noise::IntInclusive(int lo, int hi) {
    // Needs hi >= lo. For 3 to 6 the remainder is taken by 4, giving 3, 4, 5 or 6.
    return lo + static_cast<int>((Next() >> 33) % static_cast<uint64_t>(hi - lo + 1));
}

bool Noise::Chance(double p) { return Uniform(0, 1) < p; }

}  // namespace sfx
