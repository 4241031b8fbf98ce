/*
 * Shapes, mixes and finishes float sample buffers in place, with times given in seconds and turned
 * into samples by SampleCount. Steps apply in call order: a filter or gain touches only what was
 * mixed in before it. MixInto, AddReverb and AddEcho can lengthen the buffer, while TrimTail and
 * the loop helpers set a new end. The filter helpers start from a fresh Biquad, so no ringing
 * carries over from an earlier call.
 */
#include "tools/sfx/Dsp.h"

#include <algorithm>
#include <cmath>

#include "tools/sfx/Biquad.h"
#include "tools/sfx/Reverb.h"

namespace sfx {

size_t SampleCount(double seconds, int sampleRate) {
    return static_cast<size_t>(std::max(0.0, std::round(seconds * sampleRate)));
}

double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// The two early returns also cover a zero attack, so the division below never sees one.
double Rise(double t, double attack) {
    if (t <= 0) return 0;
    if (t >= attack) return 1;
    return 0.5 - 0.5 * std::cos(kPi * t / attack);
}

double Fall(double t, double release) { return 1.0 - Rise(t, release); }

double Percussive(double t, double attack, double tau) {
    if (t <= 0) return 0;
    return Rise(t, attack) * std::exp(-t / tau);
}

double Adsr(double t, double hold, double attack, double decay, double sustain, double release) {
    auto held = [&](double u) {
        if (u < attack) return Rise(u, attack);
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * Rise(u - attack, decay);
        return sustain;
    };
    if (t <= 0) return 0;
    if (t < hold) return held(t);
    // The release starts from the level reached at hold, so a note let go during its attack does
    // not jump: a hold of 0.05 in an attack of 0.1 falls from 0.5.
    return held(hold) * Fall(t - hold, release);
}

void MixInto(Signal& dst, const Signal& src, double atSeconds, double gain, int sampleRate) {
    const size_t start = SampleCount(atSeconds, sampleRate);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * gain);
}

void Gain(Signal& s, double gain) {
    for (float& x : s) x = static_cast<float>(x * gain);
}

float Peak(const Signal& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::fabs(x));
    return p;
}

void NormalizePeak(Signal& s, double dbfs) {
    const float p = Peak(s);
    // Silence has no peak to scale from, and dividing by it would fill the buffer with NaN.
    if (p <= 0) return;
    Gain(s, std::pow(10.0, dbfs / 20.0) / p);
}

void RemoveDc(Signal& s) {
    if (s.empty()) return;
    double sum = 0;
    for (float x : s) sum += x;
    const float mean = static_cast<float>(sum / static_cast<double>(s.size()));
    for (float& x : s) x -= mean;
}

float SoftClip(float x) { return std::tanh(x); }

void LowPass(Signal& s, double hz, int sampleRate, double q) {
    Biquad f;
    f.LowPass(hz, q, sampleRate);
    for (float& x : s) x = f.Process(x);
}

void HighPass(Signal& s, double hz, int sampleRate, double q) {
    Biquad f;
    f.HighPass(hz, q, sampleRate);
    for (float& x : s) x = f.Process(x);
}

void BandPass(Signal& s, double hz, double q, int sampleRate) {
    Biquad f;
    f.BandPass(hz, q, sampleRate);
    for (float& x : s) x = f.Process(x);
}

void AddReverb(Signal& s, int sampleRate, double size, double damp, double wet, double tailSeconds) {
    s.resize(s.size() + SampleCount(tailSeconds, sampleRate), 0.0f);
    Reverb room(sampleRate, size, damp);
    for (float& x : s) x += static_cast<float>(wet * room.Process(x));
}

void AddEcho(Signal& s, int sampleRate, double delaySeconds, double feedback, double wet, double tailSeconds) {
    // At least one sample, since the line is indexed modulo its length.
    const size_t delay = std::max<size_t>(1, SampleCount(delaySeconds, sampleRate));
    const size_t dry = s.size();
    s.resize(s.size() + SampleCount(tailSeconds, sampleRate), 0.0f);
    Signal line(delay, 0.0f);
    Biquad tone;
    tone.LowPass(3500, 0.7071, sampleRate);
    size_t pos = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float in = i < dry ? s[i] : 0.0f;
        const float delayed = line[pos];
        // The low-pass sits inside the feedback loop, so each repeat is duller than the last. The
        // slot is read before it is overwritten, which makes the delay exactly the length of the
        // line.
        line[pos] = tone.Process(in + static_cast<float>(delayed * feedback));
        pos = (pos + 1) % delay;
        s[i] += static_cast<float>(wet * delayed);
    }
}

void FadeEdges(Signal& s, int sampleRate, double inSeconds, double outSeconds) {
    const size_t in = std::min(s.size(), SampleCount(inSeconds, sampleRate));
    const size_t out = std::min(s.size(), SampleCount(outSeconds, sampleRate));
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(Rise(static_cast<double>(i), static_cast<double>(in)));
    for (size_t i = 0; i < out; ++i) {
        // The very last sample lands on zero.
        const double t = static_cast<double>(i + 1) / static_cast<double>(out);
        s[s.size() - out + i] *= static_cast<float>(Fall(t, 1.0));
    }
}

void TrimTail(Signal& s, int sampleRate, float relativeThreshold) {
    const float limit = Peak(s) * relativeThreshold;
    size_t last = s.size();
    while (last > 0 && std::fabs(s[last - 1]) < limit) --last;
    // Keeps 10 ms after the last loud sample, 441 samples at 44100 Hz. An all-zero buffer keeps
    // its full length, because nothing is below a limit of zero.
    s.resize(std::min(s.size(), last + SampleCount(0.01, sampleRate)));
}

void LoopByCrossfade(Signal& s, size_t loopLength, size_t fadeLength, bool equalPower) {
    // The first limit keeps the reads past the loop end inside the buffer, the second keeps the
    // writes inside the loop. With 1000 samples, a loop of 900 and a fade of 200, the fade becomes
    // 100.
    fadeLength = std::min(fadeLength, s.size() > loopLength ? s.size() - loopLength : 0);
    fadeLength = std::min(fadeLength, loopLength);
    for (size_t i = 0; i < fadeLength; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(fadeLength);
        // At i = 0 the head is replaced by s[loopLength], the sample that followed the loop's last
        // one, which is what hides the seam.
        const double in = equalPower ? std::sin(0.5 * kPi * u) : Rise(u, 1.0);
        const double out = equalPower ? std::cos(0.5 * kPi * u) : 1.0 - in;
        s[i] = static_cast<float>(s[i] * in + s[loopLength + i] * out);
    }
    s.resize(loopLength);
}

void LoopByFold(Signal& s, size_t loopLength) {
    if (loopLength == 0) return;
    // A tail longer than the loop wraps more than once: with a loop of 1000, sample 2500 lands on
    // 500.
    for (size_t i = loopLength; i < s.size(); ++i) s[i % loopLength] += s[i];
    s.resize(loopLength, 0.0f);
}

}  // namespace sfx
