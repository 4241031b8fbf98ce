#pragma once
// Building blocks shared by the effects, loops and music: tuned voices, drums, noises, impacts.

#include <cstdint>
#include <vector>

#include "tools/sfx/Dsp.h"
#include "tools/sfx/Noise.h"
#include "tools/sfx/Osc.h"

namespace sfx {

struct Mode {
    double hz;
    double amplitude;
    double tau;  // seconds to fall to 1/e
};

// Two-operator FM: a bright strike that mellows (bells, chimes, electric piano).
Signal FmBell(double hz, double seconds, int sampleRate, double ratio, double index, double tau);
// A plucked/struck tone: oscillator through a low-pass whose cut-off closes with the decay.
Signal Pluck(double hz, double seconds, int sampleRate, Wave wave, double cutoff, double tau);
// A steady note with attack and release (no decay), for beeps and held chords.
Signal Tone(double hz, double seconds, int sampleRate, Wave wave, double attack, double release);
// A tone gliding exponentially from hz0 to hz1 over its length, percussive envelope.
Signal Glide(double hz0, double hz1, double seconds, int sampleRate, Wave wave, double attack, double tau);
// Sum of decaying sine modes: metal, glass, wood.
Signal Modes(const std::vector<Mode>& modes, double seconds, int sampleRate, double attack);
// Band of noise with a percussive envelope.
Signal NoiseHit(Noise& noise, double seconds, int sampleRate, double lowHz, double highHz, double attack, double tau);
// Air rushing past: band-pass noise whose centre and loudness swell and fall.
Signal Whoosh(Noise& noise, double seconds, int sampleRate, double hzStart, double hzPeak, double hzEnd, double peakAt);
// A low body thud with a falling pitch.
Signal Thump(Noise& noise, double hz0, double hz1, double seconds, int sampleRate);

Signal Kick(int sampleRate, double punch);
Signal Snare(Noise& noise, int sampleRate);
Signal HiHat(Noise& noise, int sampleRate, double seconds);

// Vehicle horns: a chord of reedy tones through a horn-shaped band, held for the given length.
Signal Horn(const std::vector<double>& hz, double seconds, int sampleRate, double brightness, double attack, double release);

// Police radio: a short burst of formant speech, band-limited and driven like a handset.
Signal RadioVoice(uint64_t seed, int syllables, int sampleRate);
// The radio's key-up chirp and the squelch tail.
Signal RadioChirp(int sampleRate, double hz);
Signal Squelch(Noise& noise, double seconds, int sampleRate);

// An explosion: noise blast that darkens, a sub boom and scattered debris.
Signal Explosion(Noise& noise, double seconds, int sampleRate, double size);
// Glass and small metal parts scattering.
Signal Debris(Noise& noise, double seconds, int sampleRate, int pieces, double lowHz, double highHz);

}  // namespace sfx
