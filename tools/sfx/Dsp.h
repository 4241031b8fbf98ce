#pragma once
// Sample buffers and the small helpers every clip is built from.

#include <cstddef>
#include <vector>

namespace sfx {

using Signal = std::vector<float>;

constexpr double kPi = 3.14159265358979323846;

size_t SampleCount(double seconds, int sampleRate);
double MidiHz(double note);

// Envelopes. Attacks are raised cosines and releases end exactly at zero, so nothing clicks.
double Rise(double t, double attack);                       // 0 -> 1 over attack
double Fall(double t, double release);                      // 1 -> 0 over release
double Percussive(double t, double attack, double tau);     // rise, then exponential decay
// Held note of the given length with attack, decay to sustain, and a release after the hold.
double Adsr(double t, double hold, double attack, double decay, double sustain, double release);

void MixInto(Signal& dst, const Signal& src, double atSeconds, double gain, int sampleRate);
void Gain(Signal& s, double gain);
float Peak(const Signal& s);
void NormalizePeak(Signal& s, double dbfs);
void RemoveDc(Signal& s);
float SoftClip(float x);

// In-place filters over a whole buffer.
void LowPass(Signal& s, double hz, int sampleRate, double q = 0.7071);
void HighPass(Signal& s, double hz, int sampleRate, double q = 0.7071);
void BandPass(Signal& s, double hz, double q, int sampleRate);
// Adds a room tail: the buffer grows by tailSeconds and gets wet * reverb on top of the dry sound.
void AddReverb(Signal& s, int sampleRate, double size, double damp, double wet, double tailSeconds);
// Feedback echo on top of the dry sound; the buffer grows by tailSeconds.
void AddEcho(Signal& s, int sampleRate, double delaySeconds, double feedback, double wet, double tailSeconds);

// One-shot finishing: short fades at both ends and the silent tail cut off.
void FadeEdges(Signal& s, int sampleRate, double inSeconds, double outSeconds);
void TrimTail(Signal& s, int sampleRate, float relativeThreshold);

// Loops. Crossfade: s holds loopLength + fadeLength samples of a continuous sound; the part past the
// loop end fades into the head, so the last sample runs straight on into the first. Equal-power
// fades suit noise, whose two halves do not add in phase; linear fades suit repeating tones.
void LoopByCrossfade(Signal& s, size_t loopLength, size_t fadeLength, bool equalPower);
// Fold: everything past the loop end (ringing notes, echoes) is added back onto the head, as it
// sounds when the loop repeats.
void LoopByFold(Signal& s, size_t loopLength);

}  // namespace sfx
