#pragma once
// Second-order filter (the usual cookbook shapes); coefficients may change per sample for sweeps.

namespace sfx {

class Biquad {
public:
    void LowPass(double hz, double q, int sampleRate);
    void HighPass(double hz, double q, int sampleRate);
    void BandPass(double hz, double q, int sampleRate);  // 0 dB at the centre
    void Peak(double hz, double q, double gainDb, int sampleRate);

    float Process(float x);
    void Reset();

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
};

}  // namespace sfx
