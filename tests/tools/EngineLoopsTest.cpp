// The bikes' engine loops as the engine sound plays them: looped at the pitches the ride uses,
// the seam makes no click, and each engine keeps a beat of its own.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSounds = std::filesystem::path(LANESPLIT_GENERATED_ASSET_DIR) / "sounds";
const char* const kEngines[] = {"engine_single", "engine_twin", "engine_four", "engine_vtwin"};
constexpr double kRate = 22050;

// The samples of a 16-bit mono file (its format is checked with every listed clip elsewhere).
std::vector<float> Samples(const std::string& name) {
    std::ifstream f(kSounds / (name + ".wav"), std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<float> out;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = 0;
        std::memcpy(&size, b.data() + at + 4, 4);
        if (std::memcmp(b.data() + at, "data", 4) == 0) {
            for (size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2) {
                int16_t v = 0;
                std::memcpy(&v, b.data() + i, 2);
                out.push_back(static_cast<float>(v) / 32768.0f);
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return out;
}

// Looped playback at a pitch, read by linear interpolation as a mixer does.
std::vector<float> Play(const std::vector<float>& loop, double pitch, size_t count, double startAt) {
    std::vector<float> out(count);
    const double n = static_cast<double>(loop.size());
    double pos = startAt;
    for (float& x : out) {
        const size_t i = static_cast<size_t>(pos);
        const double frac = pos - static_cast<double>(i);
        x = static_cast<float>(loop[i % loop.size()] * (1 - frac) + loop[(i + 1) % loop.size()] * frac);
        pos = std::fmod(pos + pitch, n);
    }
    return out;
}

// The engine's beat: the lag of the strongest self-similarity of the rectified sound, as a rate.
double BeatHz(const std::vector<float>& s) {
    std::vector<double> env(s.size());
    for (size_t i = 0; i < s.size(); ++i) env[i] = std::fabs(s[i]);
    double mean = 0;
    for (double v : env) mean += v;
    mean /= static_cast<double>(env.size());
    for (double& v : env) v -= mean;
    const size_t minLag = static_cast<size_t>(kRate / 250), maxLag = static_cast<size_t>(kRate / 20);
    const size_t span = env.size() - maxLag;
    size_t best = minLag;
    double bestScore = -1e30;
    for (size_t lag = minLag; lag <= maxLag; ++lag) {
        double sum = 0;
        for (size_t i = 0; i < span; ++i) sum += env[i] * env[i + lag];
        if (sum > bestScore) {
            bestScore = sum;
            best = lag;
        }
    }
    return kRate / static_cast<double>(best);
}

TEST(EngineLoops, PitchedAcrossTheSeamWithoutAClick) {
    for (const char* name : kEngines) {
        const std::vector<float> loop = Samples(name);
        ASSERT_GT(loop.size(), 1000u) << name;
        EXPECT_NEAR(static_cast<double>(loop.size()) / kRate, 2.0, 0.01) << name;
        for (double pitch : {0.65, 0.9}) {
            SCOPED_TRACE(std::string(name) + " at pitch " + std::to_string(pitch));
            // Half a second that runs through the seam in its middle.
            const size_t count = static_cast<size_t>(kRate / 2);
            const double start = static_cast<double>(loop.size()) - pitch * static_cast<double>(count) / 2;
            const std::vector<float> out = Play(loop, pitch, count, start);
            double sum = 0, rms = 0;
            for (size_t i = 1; i + 1 < out.size(); ++i) {
                const double d2 = out[i + 1] - 2.0 * out[i] + out[i - 1];
                sum += d2 * d2;
                rms += out[i] * out[i];
            }
            const double typical = std::sqrt(sum / static_cast<double>(out.size() - 2));
            EXPECT_GT(std::sqrt(rms / static_cast<double>(out.size())), 0.05) << "audible";
            const size_t seam = count / 2;
            for (size_t i = seam - 3; i <= seam + 3; ++i) {
                const double d2 = std::fabs(out[i + 1] - 2.0 * out[i] + out[i - 1]);
                EXPECT_LT(d2, 6 * typical + 1e-3) << "click at " << i;
            }
        }
    }
}

TEST(EngineLoops, EachEngineBeatsAtItsOwnRateInTheRidePitchRange) {
    std::vector<double> beats;
    for (const char* name : kEngines) {
        const std::vector<float> loop = Samples(name);
        ASSERT_GT(loop.size(), 1000u) << name;
        const double low = BeatHz(Play(loop, 0.65, loop.size() / 2, 0));
        const double high = BeatHz(Play(loop, 0.9, loop.size() / 2, 0));
        // The beat follows the pitch (the engine sound's pitch is its revs).
        EXPECT_NEAR(high / low, 0.9 / 0.65, 0.08) << name;
        EXPECT_GT(low, 20.0) << name;
        EXPECT_LT(high, 200.0) << name;
        beats.push_back(low);
    }
    for (size_t a = 0; a < beats.size(); ++a)
        for (size_t b = a + 1; b < beats.size(); ++b)
            EXPECT_GT(std::fabs(beats[a] - beats[b]) / std::max(beats[a], beats[b]), 0.1) << kEngines[a] << " and " << kEngines[b];
}

}  // namespace
