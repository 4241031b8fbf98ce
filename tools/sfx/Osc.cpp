/*
 * Generates one sample per call from a phase counted in cycles, smoothing the jumps of saw and
 * square waves. The triangle is built by integrating the smoothed square, so it has state besides
 * the phase. Each sample is computed before the phase advances.
 */
#include "tools/sfx/Osc.h"

#include <cmath>

namespace sfx {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Correction for a jump at phase 0, nonzero only within one sample step of it. With dt 0.1 and t
// 0.05 it gives -0.25, easing the square from 1 to 0.75. At dt 0 neither branch runs, so nothing
// divides by zero.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

Osc::Osc(Wave w, int sampleRate, double startPhase) : wave(w), rate(sampleRate), phase(startPhase - std::floor(startPhase)) {
    // The integrator starts on the triangle's own value, so it carries no offset.
    triangle = phase < 0.5 ? -1.0 + 4.0 * phase : 3.0 - 4.0 * phase;
}

float Osc::Next(double hz) {
    const double dt = std::fabs(hz) / rate;
    double v = 0;
    switch (wave) {
        case Wave::Sine: v = std::sin(2.0 * kPi * phase); break;
        case Wave::Saw: v = 2.0 * phase - 1.0 - PolyBlep(phase, dt); break;
        case Wave::Square:
        case Wave::Triangle: {
            double sq = phase < 0.5 ? 1.0 : -1.0;
            sq += PolyBlep(phase, dt);
            // Half a cycle on, the falling edge lands at phase 0, where PolyBlep expects a jump.
            double shifted = phase + 0.5;
            shifted -= std::floor(shifted);
            sq -= PolyBlep(shifted, dt);
            if (wave == Wave::Square) {
                v = sq;
            } else {
                // Leaky integration of the square gives a clean triangle.
                triangle = dt * sq * 4.0 + (1.0 - dt * 0.05) * triangle;
                // A gain of 4 per cycle climbs 2 in half a cycle, from -1 to 1.
                v = triangle;
            }
            break;
        }
    }
    phase += dt;
    phase -= std::floor(phase);
    return static_cast<float>(v);
}

}  // namespace sfx
