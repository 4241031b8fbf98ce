// Looping effects: the engine, horns held down, the siren, the helicopter and the time-warning tick.
// Tonal parts use frequencies that fit the loop a whole number of times, so they repeat exactly.

#include <cmath>

#include "tools/sfx/Biquad.h"
#include "tools/sfx/Instruments.h"
#include "tools/sfx/Recipes.h"

namespace sfx {

namespace {

Recipe Loop(std::string name, int sampleRate, double loopSeconds, double warmSeconds, double fadeSeconds,
            std::function<Signal(int)> render) {
    Recipe r;
    r.name = std::move(name);
    r.sampleRate = sampleRate;
    r.seam = Seam::Crossfade;
    r.loopSeconds = loopSeconds;
    r.warmSeconds = warmSeconds;
    r.fadeSeconds = fadeSeconds;
    r.render = std::move(render);
    return r;
}

constexpr double kEngineLoop = 2.0, kEngineWarm = 0.5, kEngineFade = 0.05;

// Four-cylinder bike at high revs: firing pulses ring the exhaust, with a strong fundamental so
// the pitch changes of the engine sound read clearly.
Signal Engine(int sr) {
    const double seconds = kEngineWarm + kEngineLoop + kEngineFade;
    const double firing = 160;  // 320 pulses per loop
    const int cycle = static_cast<int>(firing * kEngineLoop);
    Noise noise(201);
    std::vector<double> jitter(static_cast<size_t>(cycle));
    for (double& j : jitter) j = noise.Uniform(0.85, 1.0);
    const double pattern[] = {1.0, 0.82, 0.94, 0.78};

    Signal out(SampleCount(seconds, sr), 0.0f);
    Biquad pipe1, pipe2, pipe3, mech, intake;
    pipe1.BandPass(420, 3, sr);
    pipe2.BandPass(1050, 4, sr);
    pipe3.BandPass(2300, 5, sr);
    mech.HighPass(2500, 0.7071, sr);
    intake.LowPass(500, 0.7071, sr);
    const double pulseWidth = 0.0012;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        const double cycles = t * firing;
        const int k = static_cast<int>(std::floor(cycles));
        const double inPulse = (cycles - k) / firing;
        const double amp = pattern[k % 4] * jitter[static_cast<size_t>(k % cycle)];
        const double pulse = inPulse < pulseWidth ? amp * std::sin(kPi * inPulse / pulseWidth) : 0.0;
        const double fundamental = std::sin(2 * kPi * firing * t) + 0.45 * std::sin(2 * kPi * 2 * firing * t + 0.6) +
                                   0.3 * std::sin(2 * kPi * 0.5 * firing * t + 1.1) + 0.18 * std::sin(2 * kPi * 3 * firing * t);
        const float p = static_cast<float>(pulse);
        const double exhaust = 2.2 * pipe1.Process(p) + 1.4 * pipe2.Process(p) + 0.6 * pipe3.Process(p);
        const double chatter = 0.05 * mech.Process(noise.White()) * (0.5 + 0.5 * std::sin(2 * kPi * firing * t));
        const double roar = 0.12 * intake.Process(noise.Pink());
        out[i] = SoftClip(static_cast<float>(0.55 * fundamental + exhaust + chatter + roar));
    }
    LowPass(out, 6000, sr);
    return out;
}

// The bikes' own engines, voiced for playback pitch 0.65 to 0.9: one firing cycle (two turns of
// the crank) holds one pulse per cylinder at its crank angle. Cycle rates are whole multiples of
// 0.5 Hz and the per-cycle jitter table repeats each loop, so the loop is exact before its seam.
struct EngineVoice {
    double cycleHz;                  // firing cycles per second at pitch 1
    std::vector<double> firingAt;    // pulse positions within the cycle, 0 to 1
    std::vector<double> firingGain;  // per pulse
    double pulseSeconds;             // length of one combustion pulse
    double pipeHz[3];                // exhaust resonances
    double pipeGain[3];
    double bodyGain;                 // weight of the cycle's harmonics (the felt thump)
    double roar;                     // intake noise
    double top;                      // final low-pass
    uint64_t seed;
};

Signal EngineLoop(const EngineVoice& v, int sr) {
    const double seconds = kEngineWarm + kEngineLoop + kEngineFade;
    const int cyclesPerLoop = static_cast<int>(std::lround(v.cycleHz * kEngineLoop));
    Noise noise(v.seed);
    std::vector<double> jitter(static_cast<size_t>(cyclesPerLoop));
    for (double& j : jitter) j = noise.Uniform(0.88, 1.0);

    Signal out(SampleCount(seconds, sr), 0.0f);
    Biquad pipe[3], intake, rumble;
    for (int k = 0; k < 3; ++k) pipe[k].BandPass(v.pipeHz[k], 2.5 + k, sr);
    intake.LowPass(450, 0.7071, sr);
    rumble.LowPass(v.cycleHz * 3, 0.9, sr);
    const size_t pulses = v.firingAt.size();
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        const double cycles = t * v.cycleHz;
        const double whole = std::floor(cycles);
        const double within = cycles - whole;
        const double amp = jitter[static_cast<size_t>(static_cast<int64_t>(whole) % cyclesPerLoop)];
        double pulse = 0;
        for (size_t p = 0; p < pulses; ++p) {
            double since = (within - v.firingAt[p]) / v.cycleHz;
            if (since < 0) since += 1.0 / v.cycleHz;
            if (since < v.pulseSeconds) pulse += v.firingGain[p] * amp * std::sin(kPi * since / v.pulseSeconds);
        }
        const float pf = static_cast<float>(pulse);
        double exhaust = 0;
        for (int k = 0; k < 3; ++k) exhaust += v.pipeGain[k] * pipe[k].Process(pf);
        // The cycle's harmonics up to the firing order carry the beat of the engine.
        double body = 0;
        for (size_t h = 1; h <= pulses * 2; ++h)
            body += std::sin(2 * kPi * v.cycleHz * static_cast<double>(h) * t + 0.7 * static_cast<double>(h)) / static_cast<double>(h);
        const double thump = rumble.Process(pf);
        out[i] = SoftClip(static_cast<float>(v.bodyGain * body + exhaust + 1.6 * thump + v.roar * intake.Process(noise.Pink())));
    }
    LowPass(out, v.top, sr);
    return out;
}

// Single: a slow, heavy thump per cycle.
const EngineVoice kSingle{70, {0.0}, {1.0}, 0.0045, {180, 520, 1300}, {2.6, 1.2, 0.4}, 0.35, 0.1, 3500, 211};
// Parallel twin, 360 degrees: two even pulses, a busier beat.
const EngineVoice kTwin{55, {0.0, 0.5}, {1.0, 0.9}, 0.0032, {260, 700, 1700}, {2.3, 1.3, 0.5}, 0.4, 0.1, 4500, 223};
// Inline four at high revs: four even pulses, a smooth howl.
const EngineVoice kFour{48, {0.0, 0.25, 0.5, 0.75}, {1.0, 0.84, 0.95, 0.8}, 0.0014, {440, 1100, 2400}, {2.1, 1.4, 0.6}, 0.5, 0.12, 6000, 229};
// 45 degree V-twin: two pulses 405 and 315 degrees apart, the loping beat.
const EngineVoice kVTwin{40, {0.0, 0.5625}, {1.0, 0.92}, 0.005, {150, 430, 1100}, {2.8, 1.3, 0.45}, 0.4, 0.08, 3200, 233};

// A horn held down: a steady reed chord (whole-hertz pitches fit a one-second loop).
Signal HeldHorn(const std::vector<double>& hz, double brightness, int sr) {
    return Horn(hz, 1.6, sr, brightness, 0.01, 0.001);
}

constexpr double kSirenLoop = 4.0;

// Wail: 650 to 1300 Hz and back every two seconds through a horn speaker; the mean pitch (975 Hz)
// gives whole cycles per sweep.
Signal Siren(int sr) {
    const double seconds = 3.0 + kSirenLoop + 0.05;
    Signal out(SampleCount(seconds, sr));
    Osc square(Wave::Square, sr), saw(Wave::Saw, sr);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        const double hz = 650 + 650 * (0.5 - 0.5 * std::cos(2 * kPi * t / 2.0));
        out[i] = 0.6f * square.Next(hz) + 0.4f * saw.Next(hz);
    }
    Biquad speaker, top, low;
    speaker.Peak(1500, 1.0, 6, sr);
    top.LowPass(3500, 0.7071, sr);
    low.HighPass(400, 0.7071, sr);
    for (float& x : out) x = SoftClip(1.5f * low.Process(top.Process(speaker.Process(x))));
    AddReverb(out, sr, 0.5, 0.5, 0.15, 0.0);
    return out;
}

constexpr double kHeliLoop = 2.0, kHeliWarm = 1.0, kHeliFade = 0.08;

// Rotor thuds twelve times a second, a turbine whine and the tail rotor's buzz.
Signal Helicopter(int sr) {
    const double seconds = kHeliWarm + kHeliLoop + kHeliFade;
    const double bladeRate = 12;
    const int perLoop = static_cast<int>(bladeRate * kHeliLoop);
    Noise noise(301);
    std::vector<Signal> thuds;
    for (int k = 0; k < perLoop; ++k) {
        Signal thud = NoiseHit(noise, 0.07, sr, 40, 700, 0.006, 0.018);
        MixInto(thud, Glide(75, 55, 0.07, sr, Wave::Sine, 0.004, 0.02), 0, 0.8, sr);
        Gain(thud, k % 2 == 0 ? 1.0 : 0.8);
        thuds.push_back(std::move(thud));
    }
    Signal out(SampleCount(seconds, sr), 0.0f);
    const int total = static_cast<int>(std::ceil(seconds * bladeRate));
    for (int k = 0; k < total; ++k) MixInto(out, thuds[static_cast<size_t>(k % perLoop)], k / bladeRate, 1.0, sr);
    out.resize(SampleCount(seconds, sr));
    Osc tail(Wave::Square, sr);
    Biquad tailTone, bed;
    tailTone.LowPass(600, 0.7071, sr);
    bed.LowPass(900, 0.7071, sr);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        const double whine = 0.04 * std::sin(2 * kPi * 1560 * t) + 0.015 * std::sin(2 * kPi * 3120 * t);
        out[i] += static_cast<float>(whine + 0.12 * tailTone.Process(tail.Next(90)) + 0.1 * bed.Process(noise.Pink()));
    }
    return out;
}

}  // namespace

std::vector<Recipe> LoopRecipes() {
    std::vector<Recipe> r;
    r.push_back(Loop("engine", 22050, kEngineLoop, kEngineWarm, kEngineFade, Engine));
    const std::pair<const char*, const EngineVoice*> engines[] = {
        {"engine_single", &kSingle}, {"engine_twin", &kTwin}, {"engine_four", &kFour}, {"engine_vtwin", &kVTwin}};
    for (const auto& [name, voice] : engines)
        r.push_back(Loop(name, 22050, kEngineLoop, kEngineWarm, kEngineFade, [voice](int sr) { return EngineLoop(*voice, sr); }));
    r.push_back(Loop("moto honking", 44100, 1.0, 0.3, 0.02, [](int sr) { return HeldHorn({420, 520}, 1.1, sr); }));
    r.push_back(Loop("cars honking_4", 44100, 1.0, 0.3, 0.02, [](int sr) { return HeldHorn({349, 440}, 0.95, sr); }));
    r.push_back(Loop("siren", 22050, kSirenLoop, 3.0, 0.05, Siren));
    r.push_back(Loop("helicopter", 22050, kHeliLoop, kHeliWarm, kHeliFade, Helicopter));

    // Time running out: tick and tock, twice a second.
    Recipe tick;
    tick.name = "countdown";
    tick.seam = Seam::Fold;
    tick.loopSeconds = 1.0;
    tick.render = [](int sr) {
        Signal s = Modes({{2400, 1.0, 0.02}, {5300, 0.4, 0.01}, {820, 0.3, 0.03}}, 0.12, sr, 0.002);
        MixInto(s, Modes({{1800, 1.0, 0.02}, {4100, 0.35, 0.01}, {700, 0.3, 0.03}}, 0.12, sr, 0.002), 0.5, 0.9, sr);
        MixInto(s, Tone(1320, 0.08, sr, Wave::Sine, 0.003, 0.04), 0, 0.25, sr);
        s.resize(SampleCount(1.0, sr), 0.0f);
        return s;
    };
    r.push_back(tick);
    return r;
}

}  // namespace sfx
