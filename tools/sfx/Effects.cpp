// One-shot effects: UI, rewards, impacts, horns, police radio, boss fight, thunder.

#include <cmath>

#include "tools/sfx/Biquad.h"
#include "tools/sfx/Instruments.h"
#include "tools/sfx/Recipes.h"

namespace sfx {

namespace {

// Only stores the function; nothing is rendered here. The rate kept in the recipe is the one its
// render function is meant to be called with, and clips that name no rate get 44100.
Recipe OneShot(std::string name, std::function<Signal(int)> render, int sampleRate = 44100) {
    Recipe r;
    r.name = std::move(name);
    r.sampleRate = sampleRate;
    r.render = std::move(render);
    return r;
}

// The radio sounds are band-limited to a handset's 3 kHz, so half the rate loses nothing.
constexpr int kRadioRate = 22050;

// A car crash: body impact, crumpling metal, glass and a scrape along the asphalt.
Signal Crash(uint64_t seed, int sr, double scrapeLength) {
    // One generator feeds every random choice and noise layer of the crash, so the seed fixes the
    // result, and adding or moving a draw changes everything drawn after it.
    Noise noise(seed);
    Signal out = Thump(noise, 115, 38, 0.7, sr);
    MixInto(out, NoiseHit(noise, 0.5, sr, 80, 5000, 0.002, 0.08), 0, 0.9, sr);
    for (int k = 0; k < 3; ++k) {
        const double base = noise.Uniform(280, 850);
        // The upper partials are not whole multiples of the base, which makes the ring sound like
        // struck metal and not like a note. The highest possible one is 850 * 5.13, about 4360 Hz.
        std::vector<Mode> metal{{base, 1.0, noise.Uniform(0.12, 0.25)},
                                {base * 2.32, 0.7, 0.12},
                                {base * 3.87, 0.5, 0.08},
                                {base * 5.13, 0.35, 0.05}};
        // The three hits start within 0.01 to 0.04, 0.07 to 0.10 and 0.13 to 0.16 s. The random
        // part is smaller than the step, so they vary in spacing but keep their order.
        MixInto(out, Modes(metal, 0.6, sr, 0.002), 0.01 + 0.06 * k + noise.Uniform(0, 0.03), 0.3, sr);
    }
    MixInto(out, Debris(noise, 1.0, sr, 30, 3000, 8500), 0.03, 0.35, sr);
    Signal scrape(SampleCount(scrapeLength, sr));
    Biquad band;
    band.BandPass(1800, 0.9, sr);
    for (size_t i = 0; i < scrape.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        // The level moves between 0.2 and 1.0. The inner sine bends the 23 Hz flutter between 17
        // and 29 Hz, so the scrape does not pulse evenly.
        const double grind = 0.6 + 0.4 * std::sin(2 * kPi * 23 * t + 2 * std::sin(2 * kPi * 3 * t));
        // Hold and release are 0.4 and 0.6 of scrapeLength, so the envelope reaches zero just as
        // the buffer ends: 0.9 s splits into 0.36 and 0.54. With no decay and a sustain of 1, the
        // level stays full until the release.
        scrape[i] = static_cast<float>(band.Process(noise.White()) * grind * Adsr(t, scrapeLength * 0.4, 0.03, 0.0, 1.0, scrapeLength * 0.6));
    }
    MixInto(out, scrape, 0.12, 0.45, sr);
    // The layers can add up past full scale, and tanh bends them back under 1: a sum of 1.0 comes
    // out at about 0.83. It runs before the reverb so that the room tail is not distorted as well.
    for (float& x : out) x = SoftClip(1.2f * x);
    AddReverb(out, sr, 0.35, 0.5, 0.18, 0.4);
    return out;
}

Signal Thunder(uint64_t seed, double seconds, int sr) {
    Noise noise(seed);
    // Sized up front because the rumble loop below writes one value per sample over the whole
    // length.
    Signal out(SampleCount(seconds, sr), 0.0f);
    // The crack overhead, then a rolling rumble made of swells at random times.
    MixInto(out, NoiseHit(noise, 0.7, sr, 250, 9000, 0.003, 0.09), 0, 1.0, sr);
    const int crackles = noise.IntInclusive(4, 7);
    for (int k = 0; k < crackles; ++k)
        MixInto(out, NoiseHit(noise, 0.18, sr, 1200, 8000, 0.002, 0.02), noise.Uniform(0.0, 0.35), noise.Uniform(0.3, 0.7), sr);
    std::vector<std::pair<double, double>> swells;
    const int count = noise.IntInclusive(4, 6);
    // Swells begin in the first 55 percent of the clip, by 2.475 s at the latest for 4.5 s, which
    // leaves them time to die away before the end.
    for (int k = 0; k < count; ++k) swells.emplace_back(noise.Uniform(0.1, seconds * 0.55), noise.Uniform(0.4, 1.0));
    Biquad lp, lp2;
    lp.LowPass(160, 0.7071, sr);
    // Two second-order low-passes in a row fall off at about 24 dB per octave, so little but the
    // deep rumble is left of the noise.
    lp2.LowPass(220, 0.7071, sr);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        double env = 0;
        // Percussive is zero for negative times, so a swell that has not begun yet adds nothing.
        // Overlapping swells simply add up.
        for (const auto& [at, level] : swells) env += level * Percussive(t - at, 0.15, 0.7);
        // Holds at 1 until 1.2 s before the end and then falls to zero: in a clip of 4.5 s the
        // fade starts at 3.3 s. Without it a late swell would be cut off.
        env *= Fall(t - (seconds - 1.2), 1.2);
        out[i] += static_cast<float>(2.8 * env * lp2.Process(lp.Process(noise.Brown())));
    }
    MixInto(out, Glide(70, 34, 1.8, sr, Wave::Sine, 0.01, 0.7), 0, 0.5, sr);
    AddReverb(out, sr, 0.85, 0.6, 0.45, 0.8);
    return out;
}

// A two- or three-beat alert, used by the police tips.
Signal Alarm(const std::vector<double>& notes, double step, double length, int sr) {
    // Starts empty and grows as MixInto places each beep; an empty note list gives an empty
    // signal.
    Signal out;
    for (size_t k = 0; k < notes.size(); ++k) {
        Signal beep = Tone(MidiHz(notes[k]), length, sr, Wave::Square, 0.004, 0.03);
        LowPass(beep, 2600, sr);
        MixInto(out, beep, step * static_cast<double>(k), 0.5, sr);
    }
    return out;
}

// Brass-like stab: a detuned saw chord through a closing low-pass.
Signal Stab(const std::vector<double>& notes, double seconds, int sr, double cutoff) {
    Signal out;
    for (double n : notes) {
        MixInto(out, Pluck(MidiHz(n), seconds, sr, Wave::Saw, cutoff, seconds * 0.45), 0, 0.4, sr);
        // A second voice about 7 cents sharp beats slowly against the first. For note 52, near 165
        // Hz, the two drift through each other about every 1.5 s.
        MixInto(out, Pluck(MidiHz(n) * 1.004, seconds, sr, Wave::Saw, cutoff, seconds * 0.45), 0, 0.3, sr);
    }
    return out;
}

Signal Sparkle(uint64_t seed, double seconds, int sr, int count, double lowNote, double highNote) {
    Noise noise(seed);
    Signal out;
    for (int k = 0; k < count; ++k) {
        // Rounding to whole semitones keeps the random bells in tune with the equal-tempered notes
        // around them: a draw of 99.4 becomes note 99.
        const double note = std::round(noise.Uniform(lowNote, highNote));
        MixInto(out, FmBell(MidiHz(note), 0.35, sr, 3.01, 1.0, 0.08), noise.Uniform(0, seconds), noise.Uniform(0.1, 0.25), sr);
    }
    return out;
}

}  // namespace

// The render functions capture nothing and create their own generators, oscillators and filters
// with fixed seeds, so changing one clip's draws does not disturb another's.
std::vector<Recipe> EffectRecipes() {
    std::vector<Recipe> r;

    // --- Interface ---
    r.push_back(OneShot("click", [](int sr) {
        Noise noise(1);
        // The longest layer comes first and sets the length; the shorter ones are mixed on top of
        // it.
        Signal s = Glide(2100, 1300, 0.07, sr, Wave::Sine, 0.002, 0.014);
        MixInto(s, Glide(900, 700, 0.06, sr, Wave::Triangle, 0.002, 0.016), 0, 0.5, sr);
        MixInto(s, NoiseHit(noise, 0.02, sr, 2500, 9000, 0.002, 0.004), 0, 0.15, sr);
        return s;
    }));
    r.push_back(OneShot("Button", [](int sr) {
        Signal s = Glide(520, 840, 0.14, sr, Wave::Sine, 0.003, 0.05);
        MixInto(s, FmBell(1250, 0.25, sr, 2.0, 1.0, 0.07), 0.02, 0.3, sr);
        return s;
    }));
    r.push_back(OneShot("buy", [](int sr) {
        Signal s = Tone(MidiHz(83), 0.085, sr, Wave::Square, 0.002, 0.01);
        // Filter and gain come before the mixing, so they shape only this first short note. The
        // second note, five semitones higher, enters at 0.08 s, just before the first one's 0.085
        // s are over.
        LowPass(s, 5000, sr);
        Gain(s, 0.5);
        MixInto(s, Pluck(MidiHz(88), 0.5, sr, Wave::Square, 4500, 0.16), 0.08, 0.5, sr);
        MixInto(s, FmBell(MidiHz(100), 0.4, sr, 3.01, 1.2, 0.1), 0.08, 0.25, sr);
        AddEcho(s, sr, 0.09, 0.3, 0.25, 0.3);
        return s;
    }));
    r.push_back(OneShot("level up", [](int sr) {
        Signal s;
        const double notes[] = {72, 76, 79, 84, 88};
        for (int k = 0; k < 5; ++k) {
            // Notes start 70 ms apart, so the short ones overlap. The fifth begins at 0.28 s and
            // rings three times as long to close the run.
            const double len = k == 4 ? 0.9 : 0.3;
            MixInto(s, FmBell(MidiHz(notes[k]), len, sr, 2.0, 1.5, k == 4 ? 0.35 : 0.12), 0.07 * k, 0.5, sr);
            MixInto(s, Pluck(MidiHz(notes[k]), len, sr, Wave::Square, 3000, 0.1), 0.07 * k, 0.18, sr);
        }
        MixInto(s, Sparkle(7, 0.5, sr, 8, 96, 103), 0.3, 0.5, sr);
        AddReverb(s, sr, 0.5, 0.4, 0.25, 0.6);
        return s;
    }));
    r.push_back(OneShot("check point", [](int sr) {
        Signal s = FmBell(MidiHz(88), 0.7, sr, 3.5, 2.0, 0.3);
        // Seven semitones above the first bell, a fifth, and entering while that one still rings.
        MixInto(s, FmBell(MidiHz(95), 0.9, sr, 3.5, 2.0, 0.35), 0.12, 0.8, sr);
        AddReverb(s, sr, 0.45, 0.4, 0.2, 0.5);
        return s;
    }));
    r.push_back(OneShot("begining", [](int sr) {
        Signal s = Tone(880, 0.22, sr, Wave::Sine, 0.003, 0.06);
        MixInto(s, Tone(1760, 0.22, sr, Wave::Sine, 0.003, 0.06), 0, 0.15, sr);
        Signal edge = Tone(880, 0.22, sr, Wave::Square, 0.003, 0.06);
        // The square wave is softened in its own buffer, so the filter leaves the two sines
        // already in s untouched.
        LowPass(edge, 2500, sr);
        MixInto(s, edge, 0, 0.12, sr);
        return s;
    }));

    // --- Riding ---
    r.push_back(OneShot("overtake", [](int sr) {
        Noise noise(11);
        Signal s = Whoosh(noise, 0.55, sr, 300, 1800, 500, 0.45);
        MixInto(s, Whoosh(noise, 0.55, sr, 120, 380, 140, 0.45), 0, 0.6, sr);
        return s;
    }));
    r.push_back(OneShot("overtake2", [](int sr) {
        Noise noise(12);
        Signal s = Whoosh(noise, 0.5, sr, 450, 2400, 700, 0.5);
        MixInto(s, Whoosh(noise, 0.5, sr, 150, 450, 160, 0.5), 0, 0.5, sr);
        return s;
    }));
    r.push_back(OneShot("collision_light", [](int sr) {
        Noise noise(21);
        Signal s = Thump(noise, 140, 70, 0.3, sr);
        MixInto(s, Modes({{620, 1.0, 0.05}, {1510, 0.5, 0.035}, {2630, 0.3, 0.02}}, 0.3, sr, 0.002), 0, 0.35, sr);
        MixInto(s, NoiseHit(noise, 0.18, sr, 1500, 6000, 0.003, 0.04), 0.01, 0.3, sr);
        return s;
    }));
    r.push_back(OneShot("collision_1", [](int sr) { return Crash(31, sr, 0.9); }));
    r.push_back(OneShot("collision_2", [](int sr) { return Crash(32, sr, 1.3); }));
    r.push_back(OneShot("hitblock", [](int sr) {
        Noise noise(41);
        // The first four partials lie close to those of a free metal bar, about 1 : 2.76 : 5.40 :
        // 8.93 from 430 Hz, and the higher ones get shorter times.
        Signal s = Modes({{430, 1.0, 0.35}, {1187, 0.6, 0.25}, {2322, 0.45, 0.18}, {3840, 0.3, 0.1}, {5210, 0.2, 0.06}}, 0.9, sr, 0.002);
        MixInto(s, Thump(noise, 120, 60, 0.25, sr), 0, 0.7, sr);
        MixInto(s, NoiseHit(noise, 0.08, sr, 2000, 9000, 0.002, 0.015), 0, 0.4, sr);
        return s;
    }));
    r.push_back(OneShot("droping", [](int sr) {
        Noise noise(51);
        Signal s = Thump(noise, 180, 90, 0.28, sr);
        MixInto(s, Modes({{820, 1.0, 0.03}, {1730, 0.5, 0.02}}, 0.15, sr, 0.002), 0, 0.3, sr);
        MixInto(s, NoiseHit(noise, 0.06, sr, 300, 3000, 0.002, 0.012), 0, 0.4, sr);
        return s;
    }));

    // --- Traffic horns ---
    r.push_back(OneShot("cars honking", [](int sr) { return Horn({311, 370}, 0.75, sr, 0.85, 0.012, 0.06); }));
    r.push_back(OneShot("cars honking_2", [](int sr) {
        Noise noise(61);
        Signal s = Horn({185, 233, 277}, 1.0, sr, 0.7, 0.04, 0.15);
        MixInto(s, NoiseHit(noise, 1.0, sr, 400, 2500, 0.04, 0.5), 0, 0.08, sr);
        return s;
    }));
    r.push_back(OneShot("cars honking_3", [](int sr) {
        Signal s = Horn({415, 523}, 0.18, sr, 1.0, 0.01, 0.04);
        // Starts 0.25 s in, after the 0.18 s asked for the first honk, so the two are heard as
        // separate blasts.
        MixInto(s, Horn({415, 523}, 0.32, sr, 1.0, 0.01, 0.06), 0.25, 1.0, sr);
        return s;
    }));

    // --- Police ---
    r.push_back(OneShot("intercom", [](int sr) {
        Noise noise(71);
        Signal s = Squelch(noise, 0.1, sr);
        Gain(s, 0.5);
        // The beeps start at 0.09, 0.19 and 0.29 s and are over by about 0.375 s, which leaves
        // room for the closing squelch at 0.4 s.
        MixInto(s, Alarm({84, 88, 84}, 0.1, 0.085, sr), 0.09, 1.0, sr);
        MixInto(s, Squelch(noise, 0.14, sr), 0.4, 0.45, sr);
        // Runs last so that beeps and squelches alike pass through the same narrow band and seem
        // to come from one small speaker.
        BandPass(s, 1400, 0.5, sr);
        return s;
    }, kRadioRate));
    r.push_back(OneShot("police1", [](int sr) { return RadioVoice(101, 7, sr); }, kRadioRate));
    r.push_back(OneShot("police2", [](int sr) { return RadioVoice(202, 9, sr); }, kRadioRate));
    r.push_back(OneShot("police3", [](int sr) { return RadioVoice(303, 8, sr); }, kRadioRate));
    r.push_back(OneShot("policeplane", [](int sr) {
        Noise noise(81);
        Signal s = Alarm({82, 78, 82, 78}, 0.19, 0.17, sr);
        // Nine bursts 0.083 s apart give about 12 beats a second. The last starts at 0.664 s, so
        // the beat runs nearly as long as the alarm, whose fourth note starts at 0.57 s.
        for (int k = 0; k < 9; ++k) MixInto(s, NoiseHit(noise, 0.07, sr, 60, 500, 0.004, 0.02), 0.083 * k, 0.5, sr);
        return s;
    }));
    r.push_back(OneShot("policeblock", [](int sr) {
        Noise noise(82);
        Signal s = Alarm({76, 76, 76}, 0.16, 0.1, sr);
        // The beeps come every 0.16 s, so 0.48 s is where a fourth would fall; the impact takes
        // its place. The metal ring below shares that time and must move with it.
        MixInto(s, Thump(noise, 110, 55, 0.3, sr), 0.48, 0.8, sr);
        MixInto(s, Modes({{520, 1.0, 0.2}, {1370, 0.5, 0.12}, {2710, 0.3, 0.07}}, 0.4, sr, 0.002), 0.48, 0.3, sr);
        return s;
    }));
    r.push_back(OneShot("roletips_1", [](int sr) {
        Signal s = Stab({40, 52}, 0.25, sr, 1800);
        // Enters 0.03 s before the first stab's length is up and a semitone higher, so one chord
        // pushes into the next.
        MixInto(s, Stab({41, 53, 56}, 0.6, sr, 2400), 0.22, 1.2, sr);
        AddReverb(s, sr, 0.4, 0.5, 0.15, 0.3);
        return s;
    }));
    r.push_back(OneShot("roletips_2", [](int sr) {
        Signal s;
        const double notes[] = {69, 72, 76};
        for (int k = 0; k < 3; ++k) MixInto(s, Pluck(MidiHz(notes[k]), 0.16, sr, Wave::Square, 3000, 0.06), 0.11 * k, 0.5, sr);
        MixInto(s, Stab({45, 57}, 0.5, sr, 1500), 0, 0.5, sr);
        // The delay equals the 0.11 s step between the notes, so the echoes fall on the beat.
        // Changing one without the other would blur the rhythm.
        AddEcho(s, sr, 0.11, 0.35, 0.3, 0.4);
        return s;
    }));
    r.push_back(OneShot("roletips_3", [](int sr) {
        Noise noise(83);
        Signal s = Whoosh(noise, 0.5, sr, 300, 3000, 2000, 0.8);
        // Turns down only the whoosh, as the bells are mixed in afterwards.
        Gain(s, 0.6);
        for (double n : {84.0, 88.0, 91.0}) MixInto(s, FmBell(MidiHz(n), 0.8, sr, 2.0, 1.2, 0.3), 0.35, 0.35, sr);
        AddReverb(s, sr, 0.5, 0.4, 0.2, 0.5);
        return s;
    }));

    // --- Results ---
    r.push_back(OneShot("win", [](int sr) {
        Signal s;
        const double run[] = {67, 72, 76, 79};
        for (int k = 0; k < 4; ++k) {
            MixInto(s, Pluck(MidiHz(run[k]), 0.25, sr, Wave::Square, 3500, 0.1), 0.12 * k, 0.35, sr);
            MixInto(s, FmBell(MidiHz(run[k] + 12), 0.25, sr, 2.0, 1.0, 0.1), 0.12 * k, 0.15, sr);
        }
        for (double n : {72.0, 76.0, 79.0, 84.0}) {
            Signal held = Tone(MidiHz(n), 1.1, sr, Wave::Saw, 0.02, 0.5);
            LowPass(held, 2600, sr);
            // The held chord starts at 0.48 s, the next beat after four notes 0.12 s apart. A
            // change to the run's step or note count has to be carried over here.
            MixInto(s, held, 0.48, 0.18, sr);
        }
        MixInto(s, Sparkle(91, 0.7, sr, 10, 96, 108), 0.5, 0.5, sr);
        AddReverb(s, sr, 0.55, 0.4, 0.25, 0.7);
        return s;
    }));
    r.push_back(OneShot("defeat", [](int sr) {
        Signal s(SampleCount(2.0, sr), 0.0f);
        const double notes[] = {67, 66, 65, 64};
        // One oscillator and one filter serve all four notes, so the wave runs on through a pitch
        // change instead of starting afresh.
        Osc saw(Wave::Saw, sr);
        Biquad wah;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / sr;
            // Each note has a slot of 0.32 s, and the cap leaves everything from 0.96 s on to the
            // last note. At t = 0.7, k is 2 and local is 0.06.
            const int k = std::min(3, static_cast<int>(t / 0.32));
            const double local = t - 0.32 * k;
            const double len = k == 3 ? 1.0 : 0.3;
            // Only the last note wavers, by 1.2 percent five times a second, and the wobble grows
            // in over 0.3 s so that the note starts on pitch.
            const double vib = k == 3 ? 1.0 + 0.012 * std::sin(2 * kPi * 5 * local) * Rise(local, 0.3) : 1.0;
            // Retuned every 32 samples, about 0.7 ms, to save work; sample 0 counts, so the filter
            // is set before its first use. The cutoff opens from 400 to 1800 Hz at mid-note and
            // closes again, and the cap stops the sine from going negative.
            if (i % 32 == 0) wah.LowPass(400 + 1400 * std::sin(kPi * std::min(1.0, local / len)), 2.0, sr);
            const double env = Adsr(local, len, 0.02, 0.1, 0.8, k == 3 ? 0.6 : 0.04);
            s[i] = static_cast<float>(env * wah.Process(saw.Next(MidiHz(notes[k] - 12) * vib)));
        }
        AddReverb(s, sr, 0.5, 0.5, 0.2, 0.5);
        return s;
    }));
    r.push_back(OneShot("arrest", [](int sr) {
        Signal s = Glide(500, 1250, 0.38, sr, Wave::Square, 0.01, 0.3);
        LowPass(s, 2800, sr);
        Gain(s, 0.4);
        MixInto(s, Stab({36, 48, 51, 55}, 0.2, sr, 1600), 0.42, 1.0, sr);
        MixInto(s, Stab({36, 48, 51, 55}, 0.2, sr, 1600), 0.64, 1.0, sr);
        // The root drops four semitones for the last chord, which is also longer and louder than
        // the two before it.
        MixInto(s, Stab({32, 44, 48, 51}, 1.0, sr, 2000), 0.86, 1.2, sr);
        Noise noise(92);
        // Kick times repeat the three stab times above; they have to change together.
        for (double at : {0.42, 0.64, 0.86}) MixInto(s, Kick(sr, 1.5), at, 0.5, sr);
        MixInto(s, NoiseHit(noise, 0.6, sr, 200, 6000, 0.002, 0.2), 0.86, 0.2, sr);
        AddReverb(s, sr, 0.6, 0.5, 0.22, 0.6);
        return s;
    }));

    // --- Boss fight ---
    r.push_back(OneShot("bullet", [](int sr) {
        Noise noise(101);
        Signal s = Glide(1600, 380, 0.12, sr, Wave::Square, 0.002, 0.04);
        LowPass(s, 5000, sr);
        Gain(s, 0.5);
        MixInto(s, Glide(800, 200, 0.1, sr, Wave::Sine, 0.002, 0.04), 0, 0.5, sr);
        MixInto(s, NoiseHit(noise, 0.04, sr, 1000, 8000, 0.002, 0.008), 0, 0.35, sr);
        return s;
    }));
    r.push_back(OneShot("boss_death", [](int sr) {
        Noise noise(111);
        Signal s = Explosion(noise, 2.6, sr, 1.6);
        // A smaller second blast at 0.35 s ends within the 2.6 s asked for the first.
        MixInto(s, Explosion(noise, 1.6, sr, 0.9), 0.35, 0.6, sr);
        Signal roar = Glide(400, 60, 1.3, sr, Wave::Square, 0.02, 0.6);
        LowPass(roar, 1500, sr);
        MixInto(s, roar, 0, 0.3, sr);
        AddReverb(s, sr, 0.8, 0.5, 0.3, 0.8);
        return s;
    }));
    r.push_back(OneShot("boss_skill1", [](int sr) {
        Noise noise(121);
        Signal s = Whoosh(noise, 0.14, sr, 1500, 6000, 6000, 0.95);
        Gain(s, 0.5);
        // Strikes at 0.12 s, just before the 0.14 s whoosh is over, so no gap opens between swing
        // and impact.
        MixInto(s, Modes({{2400, 1.0, 0.25}, {3630, 0.7, 0.2}, {5100, 0.5, 0.15}, {6650, 0.35, 0.1}}, 0.5, sr, 0.003), 0.12, 0.45, sr);
        MixInto(s, Thump(noise, 90, 50, 0.25, sr), 0.12, 0.8, sr);
        return s;
    }));
    r.push_back(OneShot("boss_skill2", [](int sr) {
        Noise noise(122);
        Signal s = Whoosh(noise, 1.1, sr, 200, 1200, 150, 0.25);
        MixInto(s, Debris(noise, 0.9, sr, 25, 400, 1500), 0.05, 0.3, sr);
        MixInto(s, Glide(90, 45, 1.1, sr, Wave::Sine, 0.02, 0.5), 0, 0.7, sr);
        // Drives the sum into tanh for grit: quiet parts gain almost half, 0.2 becoming about
        // 0.29, while a peak of 1.0 is held to about 0.91.
        for (float& x : s) x = SoftClip(1.5f * x);
        return s;
    }));
    r.push_back(OneShot("boss_skill3", [](int sr) {
        Signal s;
        const double notes[] = {72, 76, 79, 83, 86, 88};
        for (int k = 0; k < 6; ++k) {
            MixInto(s, FmBell(MidiHz(notes[k]), 0.7, sr, 2.0, 1.0, 0.35), 0.07 * k, 0.35, sr);
            // A copy 0.3 percent sharp and 10 ms late turns each bell into a shimmering pair.
            MixInto(s, FmBell(MidiHz(notes[k]) * 1.003, 0.7, sr, 2.0, 1.0, 0.35), 0.07 * k + 0.01, 0.25, sr);
        }
        for (double n : {60.0, 64.0, 67.0}) {
            Signal pad = Tone(MidiHz(n), 1.0, sr, Wave::Saw, 0.25, 0.45);
            LowPass(pad, 1400, sr);
            MixInto(s, pad, 0, 0.12, sr);
        }
        AddReverb(s, sr, 0.7, 0.3, 0.35, 0.7);
        return s;
    }));
    r.push_back(OneShot("boss_skill4", [](int sr) {
        Signal s(SampleCount(0.7, sr), 0.0f);
        Osc a(Wave::Saw, sr), b(Wave::Saw, sr, 0.3);
        Biquad sweep;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / sr;
            // The cutoff climbs a decade in 0.5 s, from 300 Hz through about 950 at 0.25 s to
            // 3000, and then stays there. The power keeps the rise even to the ear.
            if (i % 32 == 0) sweep.LowPass(300 * std::pow(10.0, std::min(1.0, t / 0.5)), 4.0, sr);
            // Hold and release add up to the 0.7 s of the buffer, so the tone ends at zero.
            const double env = Adsr(t, 0.5, 0.05, 0.0, 1.0, 0.2);
            // A true fifth over 110 Hz would be 165 Hz; the extra 0.5 Hz makes the shared
            // overtones at 330 and 331 Hz beat once a second.
            s[i] = static_cast<float>(env * sweep.Process(0.5f * a.Next(110) + 0.5f * b.Next(165.5)));
        }
        MixInto(s, FmBell(1760, 0.6, sr, 1.41, 3.0, 0.2), 0.45, 0.5, sr);
        AddReverb(s, sr, 0.5, 0.4, 0.2, 0.4);
        return s;
    }));

    // --- Weather ---
    r.push_back(OneShot("Thunder01_high", [](int sr) { return Thunder(131, 4.5, sr); }));
    // Seed and length set the three thunders apart, and the reverb adds 0.8 s to the length given,
    // so this one lasts 5.8 s.
    r.push_back(OneShot("Thunder02_high", [](int sr) { return Thunder(132, 5.0, sr); }));
    r.push_back(OneShot("Thunder03_high", [](int sr) { return Thunder(133, 4.0, sr); }));
    return r;
}

}  // namespace sfx
