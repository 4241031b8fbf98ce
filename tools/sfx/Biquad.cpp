/*
 * Filters a sample stream with one second-order section. A shape method turns frequency and q into
 * coefficients through Omega and Set, and Process runs each sample through them with two stored
 * values. Set leaves those values alone, so a sweep can retune between samples.
 */
#include "tools/sfx/Biquad.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {
constexpr double kPi = 3.14159265358979323846;

double Omega(double hz, int sampleRate) {
    // The clamp keeps w between zero and pi, where sin(w) stays positive: at 22050 Hz the ceiling
    // is 9922.5 Hz.
    const double limited = std::clamp(hz, 5.0, 0.45 * sampleRate);
    return 2.0 * kPi * limited / sampleRate;
}
}  // namespace

void Biquad::Set(double nb0, double nb1, double nb2, double a0, double na1, double na2) {
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
}

void Biquad::LowPass(double hz, double q, int sampleRate) {
    const double w = Omega(hz, sampleRate), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(double hz, double q, int sampleRate) {
    const double w = Omega(hz, sampleRate), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(double hz, double q, int sampleRate) {
    const double w = Omega(hz, sampleRate), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::Peak(double hz, double q, double gainDb, int sampleRate) {
    const double w = Omega(hz, sampleRate), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    // Divided by 40 because the gain at the centre is a squared: 12 dB gives a of about 2 and a
    // peak of about 4.
    const double a = std::pow(10.0, gainDb / 40.0);
    Set(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

float Biquad::Process(float x) {
    // Transposed direct form II: well behaved when coefficients move.
    const double y = b0 * x + z1;
    // Needs the old z2, so it runs before the next line replaces it.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return static_cast<float>(y);
}

void Biquad::Reset() { z1 = z2 = 0; }

}  // namespace sfx
