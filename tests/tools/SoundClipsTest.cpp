// The synthesised clips against the sounds list: every listed clip exists as a sound WAV file,
// nothing clips, one-shots start and end silently, and loops run on across their seam.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

// The list comes from the shipped assets, the clips from the build's generated ones, so a name
// added to the list alone shows up as a missing file.
const std::filesystem::path kList = std::filesystem::path(LANESPLIT_ASSET_DIR) / "config/SoundList.json";
const std::filesystem::path kSounds = std::filesystem::path(LANESPLIT_GENERATED_ASSET_DIR) / "sounds";

// valid turns true only once a data chunk has been read after a good format chunk; otherwise
// problem holds the first fault met. sampleRate may already be set on an invalid result.
struct Wav {
    bool valid = false;
    std::string problem;
    int sampleRate = 0;
    std::vector<float> samples;
};

// Puts a little-endian number together byte by byte, whatever the host's byte order: 0x44, 0xAC
// gives 0xAC44, which is 44100. There is no bounds check, so the caller must know that at + bytes
// fits in b; bytes is at most 4.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + static_cast<size_t>(i)]) << (8 * i);
    return v;
}

// Reads a 16-bit mono PCM file, walking the chunks; any deviation is named in problem.
Wav ReadWav(const std::filesystem::path& path) {
    Wav w;
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        w.problem = "missing";
        return w;
    }
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // 44 bytes is the smallest whole file: 12 for the RIFF header, 8 + 16 for the format chunk and
    // 8 for the data chunk's header. Testing the size first keeps the compares inside the buffer.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        w.problem = "not a RIFF/WAVE file";
        return w;
    }
    // The stored size leaves out the first 8 bytes: a 44-byte file holds 36 here.
    if (Le(b, 4, 4) + 8 != b.size()) {
        w.problem = "RIFF size does not match the file";
        return w;
    }
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        // Has to come before any read of the body, since the reads below rely on the chunk lying
        // wholly within the buffer.
        if (body + size > b.size()) {
            w.problem = "chunk runs past the end";
            return w;
        }
        // The last field read ends at byte 16 of the body. A shorter format chunk is skipped like
        // an unknown one, and the data chunk then reports "data before fmt".
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            const uint32_t format = Le(b, body, 2), channels = Le(b, body + 2, 2), bits = Le(b, body + 14, 2);
            w.sampleRate = static_cast<int>(Le(b, body + 4, 4));
            // With one channel of two bytes per sample, the byte rate must be twice the sample
            // rate (44100 for 22050) and the block size 2.
            if (format != 1 || channels != 1 || bits != 16 || Le(b, body + 8, 4) != static_cast<uint32_t>(w.sampleRate) * 2 ||
                Le(b, body + 12, 2) != 2) {
                w.problem = "not 16-bit mono PCM";
                return w;
            }
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (!haveFormat) {
                w.problem = "data before fmt";
                return w;
            }
            w.samples.reserve(size / 2);
            // The cast to int16_t restores the sign: 0xFFFF becomes -1 and 0x8000 becomes -32768,
            // which scales to -1.0. An odd last byte is left out.
            for (size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<float>(static_cast<int16_t>(Le(b, body + i, 2))) / 32768.0f);
            w.valid = true;
            return w;
        }
        // Chunks are padded to an even length and the pad byte is not in size: a body of 5 bytes
        // moves on by 6.
        at = body + size + (size & 1);
    }
    w.problem = "no data chunk";
    return w;
}

// The loudest sample in [from, to), with to cut at the end of the clip; an empty range gives 0.
float MaxAbs(const std::vector<float>& s, size_t from, size_t to) {
    float m = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) m = std::max(m, std::fabs(s[i]));
    return m;
}

class SoundClips : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream f(kList);
        // With exceptions off, a missing or broken list becomes a discarded value, which is no
        // array, so the is_array check reports it.
        list = nlohmann::json::parse(f, nullptr, false);
    }
    static nlohmann::json list;
};
nlohmann::json SoundClips::list;

TEST_F(SoundClips, ListEntriesAreWellFormedAndUnique) {
    ASSERT_TRUE(list.is_array()) << kList;
    ASSERT_FALSE(list.empty());
    std::set<std::string> names;
    for (const auto& e : list) {
        const std::string name = e.value("name", "");
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << "duplicate name";
        EXPECT_EQ(e.value("address", ""), "sounds/" + name);
        ASSERT_TRUE(e.contains("loop") && e["loop"].is_boolean());
        // The default of -1 makes a missing volume fail the range check.
        const double volume = e.value("volume", -1.0);
        EXPECT_GT(volume, 0.0);
        EXPECT_LE(volume, 1.0);
        const std::string kind = e.value("kind", "");
        EXPECT_TRUE(kind == "effect" || kind == "music") << kind;
        if (kind == "music") {
            EXPECT_TRUE(e["loop"].get<bool>()) << "music always loops";
        }
    }
    // The clips the game asks for by name must all be there.
    for (const char* needed : {"click", "buy", "siren", "countdown", "moto honking", "cars honking_4", "bg", "rain",
                               "police1", "police2", "police3", "Thunder01_high", "collision_1", "collision_2"})
        EXPECT_TRUE(names.count(needed)) << needed;
}

TEST_F(SoundClips, EveryListedClipIsAValidQuietEdgedWav) {
    uintmax_t total = 0;
    for (const auto& e : list) {
        const std::string name = e.value("name", "");
        const bool loop = e.value("loop", false);
        SCOPED_TRACE(name);
        const std::filesystem::path path = kSounds / (name + ".wav");
        const Wav w = ReadWav(path);
        ASSERT_TRUE(w.valid) << path << ": " << w.problem;
        total += std::filesystem::file_size(path);
        EXPECT_TRUE(w.sampleRate == 44100 || w.sampleRate == 22050) << w.sampleRate;
        // Whole samples per millisecond, rounded down: 44 at 44100, 22 at 22050.
        const size_t ms = static_cast<size_t>(w.sampleRate / 1000);
        // Must stop the test on failure: more than 20 ms ensures that size() - ms below cannot
        // wrap and that the first and last millisecond do not overlap.
        ASSERT_GT(w.samples.size(), 20 * ms) << "too short";
        const float peak = MaxAbs(w.samples, 0, w.samples.size());
        EXPECT_LT(peak, 0.99f) << "clips";
        EXPECT_GT(peak, 0.5f) << "far too quiet";
        if (!loop) {
            // Starts and ends at rest: no click on play, none when the player stops.
            EXPECT_LT(std::fabs(w.samples.front()), 0.01f);
            EXPECT_LT(std::fabs(w.samples.back()), 0.01f);
            // Both edge limits scale with the clip's own peak: at a peak of 0.8 the first
            // millisecond must stay under 0.4 and the last under 0.04.
            EXPECT_LT(MaxAbs(w.samples, 0, ms), 0.5f * peak) << "attack under a millisecond";
            EXPECT_LT(MaxAbs(w.samples, w.samples.size() - ms, w.samples.size()), 0.05f * peak) << "tail cut off";
        }
    }
    EXPECT_LT(total, 30u * 1000 * 1000) << "generated sounds too large";
}

TEST_F(SoundClips, LoopsRunOnAcrossTheirSeam) {
    for (const auto& e : list) {
        if (!e.value("loop", false)) continue;
        const std::string name = e.value("name", "");
        SCOPED_TRACE(name);
        const Wav w = ReadWav(kSounds / (name + ".wav"));
        ASSERT_TRUE(w.valid) << w.problem;
        const std::vector<float>& s = w.samples;
        const size_t n = s.size();
        // Keeps s[n - 2] in range and the divisor n - 2 above zero.
        ASSERT_GT(n, 4u);
        const float peak = MaxAbs(s, 0, n);
        EXPECT_LT(std::fabs(s[n - 1] - s[0]), 0.4f * peak) << "step at the seam";
        // A click shows as a bend far sharper than the sound's own: compare the second difference
        // across the seam with its typical size inside the loop.
        double sum = 0;
        for (size_t i = 1; i + 1 < n; ++i) {
            const double d2 = s[i + 1] - 2.0 * s[i] + s[i - 1];
            sum += d2 * d2;
        }
        // The root mean square over the n - 2 inner samples, the ones with a neighbour on both
        // sides.
        const double typical = std::sqrt(sum / static_cast<double>(n - 2));
        // Treats the loop as a ring: the first bend is centred on the last sample, the second on
        // the first. An even slope such as 0.1, 0.2, 0.3 gives 0, while 0.1, 0.2, 0.5 gives 0.2.
        const double across1 = std::fabs(s[0] - 2.0 * s[n - 1] + s[n - 2]);
        const double across2 = std::fabs(s[1] - 2.0 * s[0] + s[n - 1]);
        // The added 1e-3, about 33 steps of a 16-bit sample, keeps a very smooth loop from failing
        // over rounding alone.
        EXPECT_LT(across1, 6 * typical + 1e-3) << "kink at the seam";
        EXPECT_LT(across2, 6 * typical + 1e-3) << "kink at the seam";
        if (e.value("kind", "") == "music") {
            const double seconds = static_cast<double>(n) / w.sampleRate;
            // The margin absorbs floating-point error only: at 22050 one sample lasts about 45
            // microseconds, so a loop one sample short of 8 s still fails.
            EXPECT_GE(seconds, 8.0 - 1e-6);
            EXPECT_LE(seconds, 16.0 + 1e-6);
        }
    }
}

}  // namespace
