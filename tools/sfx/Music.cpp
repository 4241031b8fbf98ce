// Music-channel loops: the menu theme and the rain that plays as a run's music track.

#include <array>
#include <cmath>

#include "tools/sfx/Biquad.h"
#include "tools/sfx/Instruments.h"
#include "tools/sfx/Recipes.h"

namespace sfx {

namespace {

// Music is laid out on a grid of eighth notes: a beat is 0.5 s, a step 0.25 s, and a bar of four
// beats holds 8 steps, or 2 s.
constexpr double kBeat = 0.5;  // 120 beats a minute
constexpr double kStep = kBeat / 2;
constexpr int kBars = 8;
constexpr double kThemeLength = kBars * 4 * kBeat;  // 16 s

// Bright and easy in C major: I - V - vi - IV twice, a pentatonic hook that lands back on E.
Signal MenuTheme(int sr) {
    // MIDI note numbers. The G and F chords are inverted (B-D-G and A-C-F), so each voice moves
    // only a few semitones between bars.
    const std::array<std::array<int, 3>, 4> chords{{{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}}};
    const std::array<int, 4> roots{36, 43, 45, 41};
    // One bass root per chord, in the same order as the chords: C, G, A, F. The two tables must
    // change together.
    const std::array<int, 8> bassLine{0, -1, 0, -1, 0, -1, 12, 0};
    // One row per bar and one entry per step, with -1 as a rest. Bar 4, step 4 reads index 4 * 8 +
    // 4 = 36, which is 84. A change to kBars needs a table of matching size.
    const std::array<int, 64> melody{76, -1, 79, -1, 81, 79, 76, -1,  //
                                     74, -1, 79, -1, 74, 72, 74, -1,  //
                                     72, -1, 76, -1, 79, 76, 72, -1,  //
                                     72, 74, 76, -1, 77, 76, 74, -1,  //
                                     76, -1, 79, -1, 84, 81, 79, -1,  //
                                     79, -1, 83, -1, 86, -1, 83, 79,  //
                                     81, -1, 76, -1, 72, -1, 76, 79,  //
                                     77, -1, 76, -1, 74, -1, 72, -1};
    // Snares and hats draw from this one generator in turn, so adding or removing a hit changes
    // the noise of those after it.
    Noise noise(401);
    Signal dry, wet, lead;
    const Signal kick = Kick(sr, 1.8);
    for (int bar = 0; bar < kBars; ++bar) {
        const double barStart = bar * 4 * kBeat;
        const auto& chord = chords[static_cast<size_t>(bar % 4)];
        const int root = roots[static_cast<size_t>(bar % 4)];
        for (int n : chord) {
            // Two saws 0.5% apart beat slowly against each other: for note 60, about 261.6 and
            // 262.9 Hz, or 1.3 beats a second. Each lasts 0.1 s past the bar, overlapping the next
            // chord.
            for (double detune : {1.0, 1.005}) {
                Signal pad = Tone(MidiHz(n) * detune, 4 * kBeat + 0.1, sr, Wave::Saw, 0.12, 0.35);
                LowPass(pad, 1300, sr);
                MixInto(wet, pad, barStart, 0.05, sr);
            }
            // Bell hits fall at 0, 0.75 and 1.5 s into the bar, the first longer and louder than
            // the syncopated two.
            for (int step : {0, 3, 6}) {
                Signal key = FmBell(MidiHz(n), step == 0 ? 1.2 : 0.5, sr, 1.0, 1.4, step == 0 ? 0.5 : 0.2);
                MixInto(wet, key, barStart + step * kStep, step == 0 ? 0.1 : 0.06, sr);
            }
        }
        for (int step = 0; step < 8; ++step) {
            const double at = barStart + step * kStep;
            if (bassLine[static_cast<size_t>(step)] >= 0) {
                const double hz = MidiHz(root + bassLine[static_cast<size_t>(step)]);
                Signal bass = Pluck(hz, 0.24, sr, Wave::Saw, 700, 0.18);
                MixInto(dry, bass, at, 0.45, sr);
                MixInto(dry, Tone(hz, 0.22, sr, Wave::Sine, 0.004, 0.06), at, 0.3, sr);
            }
            // Kick on beats one and three, plus a pickup on the last step of every second bar. The
            // snare takes beats two and four.
            if (step == 0 || step == 4 || (bar % 2 == 1 && step == 7)) MixInto(dry, kick, at, 0.8, sr);
            if (step == 2 || step == 6) MixInto(dry, Snare(noise, sr), at, 0.3, sr);
            // The hat opens only on the last step of bars 3 and 7, marking the end of each
            // four-chord round.
            const bool openHat = step == 7 && bar % 4 == 3;
            MixInto(dry, HiHat(noise, sr, openHat ? 0.25 : 0.06), at, step % 2 == 0 ? 0.08 : 0.12, sr);
            const int note = melody[static_cast<size_t>(bar * 8 + step)];
            if (note > 0) {
                MixInto(lead, Pluck(MidiHz(note), 0.3, sr, Wave::Square, 2600, 0.12), at, 0.16, sr);
                MixInto(lead, FmBell(MidiHz(note), 0.4, sr, 2.0, 0.8, 0.15), at, 0.14, sr);
            }
        }
    }
    // The echo time is three steps, 0.75 s, so repeats stay on the grid. It is added before the
    // lead joins the wet bus, so pads and bells get no echo but the repeats do get reverb.
    AddEcho(lead, sr, 3 * kStep, 0.3, 0.3, 2.0);
    MixInto(wet, lead, 0, 1.0, sr);
    AddReverb(wet, sr, 0.6, 0.45, 0.25, 2.0);
    // Drums and bass skip the reverb. Tails may ring past 16 s; the recipe's Fold seam brings them
    // round to the start.
    MixInto(dry, wet, 0, 1.0, sr);
    return dry;
}

constexpr double kRainLoop = 8.0, kRainWarm = 0.5, kRainFade = 0.5;

// Steady rain: a hiss bed that breathes slowly, a low wash, and drops and splats on top.
Signal Rain(int sr) {
    const double seconds = kRainWarm + kRainLoop + kRainFade;
    Noise noise(501);
    Signal out(SampleCount(seconds, sr), 0.0f);
    Biquad hp, lp, low;
    hp.HighPass(400, 0.7071, sr);
    lp.LowPass(6500, 0.7071, sr);
    low.LowPass(250, 0.7071, sr);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        // The level swings between 0.75 and 1.25 at most. Neither rate fits 8 s a whole number of
        // times, so the loop depends on the crossfade to join.
        const double breathe = 1.0 + 0.15 * std::sin(2 * kPi * 0.17 * t) + 0.1 * std::sin(2 * kPi * 0.43 * t + 1.0);
        out[i] = static_cast<float>(breathe * lp.Process(hp.Process(noise.Pink())) + 0.6 * low.Process(noise.Brown()));
    }
    double t = 0;
    while (t < seconds) {
        // Random exponential gaps averaging 1/45 s, so about 45 drops a second with no audible
        // rhythm. A draw of 0.5 gives 0.693 / 45 = 15 ms. Stopping at 0.999 keeps the logarithm
        // finite and gaps under about 0.154 s.
        t += -std::log(1.0 - noise.Uniform(0, 0.999)) / 45.0;
        const double hz = noise.Uniform(2500, 5000);
        MixInto(out, Glide(hz, hz * 1.3, 0.014, sr, Wave::Sine, 0.0015, 0.004), t, noise.Uniform(0.03, 0.15), sr);
        if (noise.Chance(0.3)) MixInto(out, NoiseHit(noise, 0.03, sr, 1000, 6000, 0.0015, 0.007), t, noise.Uniform(0.05, 0.2), sr);
    }
    // The last drop can start after the end, since t advances before the mix. This holds the clip
    // to 9 s: warm-up, loop and fade.
    out.resize(SampleCount(seconds, sr));
    return out;
}

}  // namespace

std::vector<Recipe> MusicRecipes() {
    std::vector<Recipe> r;
    Recipe theme;
    theme.name = "bg";
    theme.sampleRate = 22050;
    theme.seam = Seam::Fold;
    theme.loopSeconds = kThemeLength;
    theme.music = true;
    theme.render = MenuTheme;
    r.push_back(theme);

    Recipe rain;
    rain.name = "rain";
    rain.sampleRate = 22050;
    rain.seam = Seam::Crossfade;
    rain.loopSeconds = kRainLoop;
    rain.warmSeconds = kRainWarm;
    rain.fadeSeconds = kRainFade;
    // The two sides of the seam are unrelated noise, whose powers add rather than their
    // amplitudes; a plain linear fade would dip in loudness midway.
    rain.noiseSeam = true;
    rain.music = true;
    rain.render = Rain;
    r.push_back(rain);
    return r;
}

}  // namespace sfx
