/*
 * Each function renders one finished mono buffer and returns it by value; nothing is kept between
 * calls except the state of the Noise object a caller passes in. Most loops turn the sample index
 * into seconds, multiply a source by an envelope and store a float. Larger sounds are layered from
 * smaller ones through MixInto: Thump and Snare from Glide and NoiseHit, Explosion from its own
 * blast plus Debris, which in turn uses Modes. Noise is shared by reference, so the order of calls
 * decides which random values each sound gets.
 */
#include "tools/sfx/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/sfx/Biquad.h"

namespace sfx {

Signal FmBell(double hz, double seconds, int sr, double ratio, double index, double tau) {
    Signal out(SampleCount(seconds, sr));
    // High notes get a shallower modulation so their sidebands stay under about 10 kHz.
    index = std::max(0.2, std::min(index, 10000.0 / (hz * ratio) - 1.0));
    double carrier = 0, modulator = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        const double env = Percussive(t, 0.003, tau) * Fall(t - (seconds - 0.05), 0.05);
        // Modulation fades with half of tau, so at t = tau it is down to about 14 percent and the
        // tail is close to a plain sine.
        const double depth = index * std::exp(-t / (tau * 0.5));
        modulator += hz * ratio / sr;
        carrier += hz / sr;
        out[i] = static_cast<float>(env * std::sin(2 * kPi * carrier + depth * std::sin(2 * kPi * modulator)));
    }
    return out;
}

Signal Pluck(double hz, double seconds, int sr, Wave wave, double cutoff, double tau) {
    Signal out(SampleCount(seconds, sr));
    Osc osc(wave, sr);
    Biquad lp;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        // The cutoff falls from hz + cutoff towards hz, so the fundamental stays audible: 440 with
        // a cutoff of 3000 starts at 3440 and reaches about 1544 after 0.6 tau. Updating every 32
        // samples saves work, and i = 0 sets the filter before its first use.
        if (i % 32 == 0) lp.LowPass(hz + cutoff * std::exp(-t / (tau * 0.6)), 0.9, sr);
        const double env = Percussive(t, 0.004, tau) * Fall(t - (seconds - 0.03), 0.03);
        out[i] = static_cast<float>(env * lp.Process(osc.Next(hz)));
    }
    return out;
}

Signal Tone(double hz, double seconds, int sr, Wave wave, double attack, double release) {
    Signal out(SampleCount(seconds, sr));
    Osc osc(wave, sr);
    // A 0.05 s note with a 0.01 s release holds until 0.04 s. The max keeps the hold from ending
    // before the attack, or going negative when the release is longer than the note.
    const double hold = std::max(attack, seconds - release);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        out[i] = static_cast<float>(Adsr(t, hold, attack, 0.0, 1.0, release) * osc.Next(hz));
    }
    return out;
}

Signal Glide(double hz0, double hz1, double seconds, int sr, Wave wave, double attack, double tau) {
    Signal out(SampleCount(seconds, sr));
    Osc osc(wave, sr);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        // Equal times give equal pitch ratios, so 400 to 100 passes 200 halfway. Both pitches must
        // be positive, and the min stops the sweep at hz1.
        const double hz = hz0 * std::pow(hz1 / hz0, std::min(1.0, t / seconds));
        const double env = Percussive(t, attack, tau) * Fall(t - (seconds - 0.02), 0.02);
        out[i] = static_cast<float>(env * osc.Next(hz));
    }
    return out;
}

Signal Modes(const std::vector<Mode>& modes, double seconds, int sr, double attack) {
    Signal out(SampleCount(seconds, sr), 0.0f);
    for (const Mode& m : modes) {
        // Modes close to or above half the sample rate would alias, so they are dropped; at 44100
        // the limit is 19845 Hz.
        if (m.hz >= 0.45 * sr) continue;
        const double step = 2 * kPi * m.hz / sr;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / sr;
            out[i] += static_cast<float>(m.amplitude * Percussive(t, attack, m.tau) * std::sin(step * static_cast<double>(i)));
        }
    }
    // A mode with a long tau can still be ringing when the buffer ends, so the tail is faded to
    // avoid a click.
    FadeEdges(out, sr, 0.0, 0.02);
    return out;
}

Signal NoiseHit(Noise& noise, double seconds, int sr, double lowHz, double highHz, double attack, double tau) {
    Signal out(SampleCount(seconds, sr));
    Biquad hp, lp, hp2, lp2;
    // Two equal filters in series on each side double the slope of one, giving the band steeper
    // edges.
    hp.HighPass(lowHz, 0.7071, sr);
    hp2.HighPass(lowHz, 0.7071, sr);
    lp.LowPass(highHz, 0.7071, sr);
    lp2.LowPass(highHz, 0.7071, sr);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        const float x = lp2.Process(lp.Process(hp2.Process(hp.Process(noise.White()))));
        out[i] = static_cast<float>(x * Percussive(t, attack, tau) * Fall(t - (seconds - 0.02), 0.02));
    }
    return out;
}

Signal Whoosh(Noise& noise, double seconds, int sr, double hzStart, double hzPeak, double hzEnd, double peakAt) {
    Signal out(SampleCount(seconds, sr));
    Biquad bp1, bp2;
    for (size_t i = 0; i < out.size(); ++i) {
        // u stays below 1, so a peakAt of 0 or 1 uses just one branch of each choice below and the
        // division by zero is not reached. With 300 rising to 1200 and peakAt 0.5, u = 0.25 gives
        // 600 Hz.
        const double u = static_cast<double>(i) / static_cast<double>(out.size());
        const double hz = u < peakAt ? hzStart * std::pow(hzPeak / hzStart, u / peakAt)
                                     : hzPeak * std::pow(hzEnd / hzPeak, (u - peakAt) / (1 - peakAt));
        if (i % 16 == 0) {
            bp1.BandPass(hz, 1.2, sr);
            bp2.BandPass(hz * 1.5, 2.0, sr);
        }
        // Loudness follows the sweep: a smooth bump with its top at peakAt.
        const double rise = u < peakAt ? std::sin(0.5 * kPi * u / peakAt) : std::cos(0.5 * kPi * (u - peakAt) / (1 - peakAt));
        const float w = noise.White();
        out[i] = static_cast<float>(rise * rise * (bp1.Process(w) + 0.5 * bp2.Process(w)));
    }
    return out;
}

Signal Thump(Noise& noise, double hz0, double hz1, double seconds, int sr) {
    Signal body = Glide(hz0, hz1, seconds, sr, Wave::Sine, 0.002, seconds * 0.3);
    // The knock is at most 0.12 s and never longer than the body.
    Signal knock = NoiseHit(noise, std::min(seconds, 0.12), sr, 60, 1200, 0.002, 0.025);
    MixInto(body, knock, 0, 0.6, sr);
    return body;
}

Signal Kick(int sr, double punch) {
    const double seconds = 0.4;
    Signal out(SampleCount(seconds, sr));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        const double hz = 48 + 110 * std::exp(-t / 0.035);
        // Phase is summed step by step because the pitch moves from 158 Hz down towards 48;
        // multiplying the current pitch by t would give a different sweep.
        phase += hz / sr;
        const double env = Percussive(t, 0.002, 0.16) * Fall(t - (seconds - 0.03), 0.03);
        // Clipping comes before the envelope, so punch sets the same amount of drive through the
        // whole decay.
        out[i] = static_cast<float>(env * SoftClip(static_cast<float>(punch * std::sin(2 * kPi * phase))));
    }
    return out;
}

Signal Snare(Noise& noise, int sr) {
    Signal out = NoiseHit(noise, 0.25, sr, 900, 8000, 0.002, 0.06);
    Signal body = Glide(230, 170, 0.15, sr, Wave::Triangle, 0.002, 0.04);
    MixInto(out, body, 0, 0.8, sr);
    return out;
}

Signal HiHat(Noise& noise, int sr, double seconds) {
    // The 0.3 factor keeps the lower edge under the upper one at low rates: 16000 gives 4800 to
    // 7200, where a fixed 7000 would leave almost no band.
    return NoiseHit(noise, seconds, sr, std::min(7000.0, 0.3 * sr), 0.45 * sr, 0.002, seconds * 0.25);
}

Signal Horn(const std::vector<double>& hz, double seconds, int sr, double brightness, double attack, double release) {
    Signal out(SampleCount(seconds, sr), 0.0f);
    const double hold = std::max(attack, seconds - release);
    for (size_t k = 0; k < hz.size(); ++k) {
        Osc saw(Wave::Saw, sr, 0.37 * static_cast<double>(k));
        Osc square(Wave::Square, sr, 0.11 * static_cast<double>(k));
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / sr;
            // The pitch sags a little as the diaphragm starts.
            const double f = hz[k] * (1.0 - 0.03 * std::exp(-t / 0.03));
            out[i] += static_cast<float>(Adsr(t, hold, attack, 0.0, 1.0, release) * (0.6 * saw.Next(f) + 0.4 * square.Next(f)));
        }
    }
    // Horn body: a resonant band around the reed's formant, the top rolled off.
    Biquad body, top, low;
    body.Peak(1800 * brightness, 1.2, 8, sr);
    top.LowPass(3200 * brightness, 0.7071, sr);
    low.HighPass(200, 0.7071, sr);
    // Notes are summed without dividing by their number, so a bigger chord drives the clipper
    // harder.
    for (float& x : out) x = SoftClip(1.6f * low.Process(top.Process(body.Process(x))));
    return out;
}

namespace {

// Centre frequencies in Hz for the three parallel band-pass filters in RadioVoice.
struct Vowel {
    double f1, f2, f3;
};
constexpr std::array<Vowel, 6> kVowels{{{730, 1090, 2440}, {530, 1840, 2480}, {300, 2200, 2950},
                                        {570, 840, 2410}, {350, 900, 2300}, {650, 1400, 2500}}};

}  // namespace

// Every random choice comes from one Noise built from the seed, so adding, removing or reordering
// draws changes the speech for existing seeds. syllables must be at least 1, because plan.front()
// is read without a check.
Signal RadioVoice(uint64_t seed, int syllables, int sr) {
    Noise noise(seed);
    // A plan of syllables: optional consonant onset, vowel, length, pitch accent.
    struct Syllable {
        double start, length, accent;
        Vowel vowel;
        int onset;  // 0 none, 1 hiss, 2 stop
    };
    std::vector<Syllable> plan;
    double t = 0.18;
    for (int i = 0; i < syllables; ++i) {
        Syllable s{};
        s.onset = noise.IntInclusive(0, 2);
        // start marks the vowel, and the onset noise needs room before it. With t = 0.18 a hiss
        // moves start to 0.24; a length of 0.10 and the short gap then put the next t at 0.355.
        s.start = t + (s.onset == 1 ? 0.06 : s.onset == 2 ? 0.03 : 0.0);
        s.length = noise.Uniform(0.08, 0.17);
        s.accent = noise.Uniform(-1, 1);
        s.vowel = kVowels[static_cast<size_t>(noise.IntInclusive(0, static_cast<int>(kVowels.size()) - 1))];
        plan.push_back(s);
        t = s.start + s.length + (noise.Chance(0.2) ? 0.09 : 0.015);
    }
    const double speechEnd = t;
    const double seconds = speechEnd + 0.25;
    Signal voice(SampleCount(seconds, sr), 0.0f);

    Osc glottis(Wave::Saw, sr);
    Biquad tilt, f1, f2, f3;
    tilt.LowPass(1400, 0.7071, sr);
    Vowel current = plan.front().vowel;
    for (size_t i = 0; i < voice.size(); ++i) {
        const double now = static_cast<double>(i) / sr;
        double amp = 0, hiss = 0;
        const Syllable* active = &plan.front();
        for (const Syllable& s : plan) {
            // The plan is in time order, so the last match wins. Looking 80 ms ahead lets the
            // formants move before the vowel sounds.
            if (now >= s.start - 0.08) active = &s;
            // A release of 35 ms outlasts the short 15 ms gap, so neighbours can overlap; the sum
            // is capped at 1 below.
            amp += Adsr(now - s.start, s.length, 0.02, 0.0, 1.0, 0.035);
            if (s.onset == 1) hiss += Adsr(now - (s.start - 0.06), 0.05, 0.01, 0.0, 1.0, 0.02);
            if (s.onset == 2) hiss += 1.4 * Adsr(now - (s.start - 0.02), 0.008, 0.002, 0.0, 1.0, 0.01);
        }
        // Formants glide toward the coming vowel.
        const double glide = 1.0 - std::exp(-1.0 / (0.025 * sr));
        current.f1 += (active->vowel.f1 - current.f1) * glide;
        current.f2 += (active->vowel.f2 - current.f2) * glide;
        current.f3 += (active->vowel.f3 - current.f3) * glide;
        if (i % 32 == 0) {
            f1.BandPass(current.f1, 6, sr);
            f2.BandPass(current.f2, 8, sr);
            f3.BandPass(current.f3, 10, sr);
        }
        // Pitch falls over the phrase, each syllable leaning up or down.
        const double pitch = 128 - 18 * (now / speechEnd) + 10 * active->accent + 2 * std::sin(2 * kPi * 5.5 * now);
        const float source = tilt.Process(glottis.Next(pitch)) * static_cast<float>(std::min(1.0, amp));
        const float fric = noise.White() * static_cast<float>(std::min(1.0, hiss));
        const float sound = 1.0f * f1.Process(source) + 0.7f * f2.Process(source) + 0.35f * f3.Process(source) + 0.25f * fric;
        voice[i] = sound;
    }
    // Levelling the speech first gives the mix gains and the later drive a steady reference,
    // whichever vowels were drawn.
    NormalizePeak(voice, 0);
    MixInto(voice, RadioChirp(sr, 1250), 0.02, 0.35, sr);
    MixInto(voice, Squelch(noise, 0.12, sr), speechEnd + 0.02, 0.5, sr);

    // The handset: narrow band, driven hard, with a bed of static while the key is held.
    Biquad hp1, hp2, lp1, lp2;
    hp1.HighPass(380, 0.7071, sr);
    hp2.HighPass(380, 0.7071, sr);
    lp1.LowPass(2900, 0.7071, sr);
    lp2.LowPass(2900, 0.7071, sr);
    Biquad staticBand;
    staticBand.BandPass(2200, 0.8, sr);
    for (size_t i = 0; i < voice.size(); ++i) {
        const double now = static_cast<double>(i) / sr;
        // The static runs from 0.1 s to about 0.05 s after the speech ends.
        const double keyed = Adsr(now - 0.1, speechEnd - 0.05, 0.01, 0.0, 1.0, 0.02);
        const float hiss = staticBand.Process(noise.White()) * 0.12f * static_cast<float>(keyed);
        const float driven = SoftClip(2.5f * voice[i]) * 0.8f + hiss;
        // The band limits come after the clipper so that they also trim the harmonics it adds.
        voice[i] = lp2.Process(lp1.Process(hp2.Process(hp1.Process(driven))));
    }
    return voice;
}

Signal RadioChirp(int sr, double hz) {
    Signal a = Tone(hz, 0.05, sr, Wave::Square, 0.003, 0.01);
    Signal b = Tone(hz * 1.5, 0.05, sr, Wave::Square, 0.003, 0.015);
    // The second tone, a fifth higher, starts 5 ms after the first ends: 1250 is followed by 1875.
    MixInto(a, b, 0.055, 1.0, sr);
    LowPass(a, 3500, sr);
    return a;
}

Signal Squelch(Noise& noise, double seconds, int sr) {
    Signal out = NoiseHit(noise, seconds, sr, 500, 4500, 0.003, seconds * 0.5);
    for (float& x : out) x = SoftClip(3.0f * x);
    return out;
}

Signal Explosion(Noise& noise, double seconds, int sr, double size) {
    Signal out(SampleCount(seconds, sr));
    Biquad lp, lp2;
    double boom = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        if (i % 32 == 0) {
            // size must be positive; it stretches the darkening and both decays. At size 1 the
            // cutoff falls from 6250 to about 2457 after 0.12 s.
            const double cut = 250 + 6000 * std::exp(-t / (0.12 * size));
            lp.LowPass(cut, 0.8, sr);
            lp2.LowPass(cut * 1.2, 0.7071, sr);
        }
        const double env = Percussive(t, 0.004, 0.35 * size) * Fall(t - (seconds - 0.1), 0.1);
        const float blast = lp2.Process(lp.Process(noise.White() + 0.6f * noise.Brown()));
        boom += (38 + 60 * std::exp(-t / 0.08)) / sr;
        const double sub = Percussive(t, 0.006, 0.45 * size) * std::sin(2 * kPi * boom);
        out[i] = static_cast<float>(env * 1.4 * blast + 0.9 * sub);
    }
    for (float& x : out) x = SoftClip(1.3f * x);
    // Debris is added after the clipper, so the blast does not squash it.
    Signal bits = Debris(noise, seconds * 0.7, sr, 18, 1500, 7000);
    MixInto(out, bits, 0.08, 0.25, sr);
    return out;
}

Signal Debris(Noise& noise, double seconds, int sr, int pieces, double lowHz, double highHz) {
    Signal out(SampleCount(seconds, sr), 0.0f);
    for (int k = 0; k < pieces; ++k) {
        // More pieces land early, fewer later.
        const double at = seconds * 0.8 * std::pow(noise.Uniform(0, 1), 1.8);
        const double hz = noise.Uniform(lowHz, highHz);
        std::vector<Mode> m{{hz, 1.0, noise.Uniform(0.01, 0.05)}, {hz * 1.47, 0.5, 0.02}, {hz * 2.09, 0.3, 0.012}};
        Signal piece = Modes(m, 0.12, sr, 0.002);
        MixInto(out, piece, at, noise.Uniform(0.2, 1.0) * (1.0 - 0.6 * at / seconds), sr);
    }
    // A late piece can ring past the end: in 0.5 s one landing near 0.4 lasts until 0.52. The
    // resize restores the requested length, and the fade must follow it to act on the real end.
    out.resize(SampleCount(seconds, sr));
    FadeEdges(out, sr, 0.0, 0.03);
    return out;
}

}  // namespace sfx
