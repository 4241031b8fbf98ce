#pragma once
// Oscillators with band-limited edges (polyBLEP), so high notes do not alias into hiss.

namespace sfx {

enum class Wave { Sine, Saw, Square, Triangle };

class Osc {
public:
    Osc(Wave wave, int sampleRate, double phase = 0);
    float Next(double hz);  // one sample at the given frequency; phase is kept across calls
    double Phase() const { return phase; }

private:
    Wave wave;
    double rate;
    double phase;
    double triangle = 0;
};

}  // namespace sfx
