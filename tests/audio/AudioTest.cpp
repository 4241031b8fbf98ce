/*
 * Checks sound from decoding through playback to the written mix. WAV files are built in memory to
 * test the decoder, sine clips feed sources inside a small engine, and rendered mixes are read
 * back and measured. Since a mix cannot be compared by ear, pitch is judged by how often the wave
 * crosses zero and loudness by its root mean square. A fixture boots the engine either without a
 * device, to test clocks alone, or with a loopback that renders into a file. The file is complete
 * only after the audio system has been destroyed, so tests reset it before reading.
 */
#include "engine/app/EngineModules.h"
#include "support/Executable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

// A WAV file in memory: samples are -1..1, frame by frame, channel by channel.
std::vector<uint8_t> MakeWav(uint16_t format, int channels, int bits, int rate, const std::vector<float>& samples,
                             bool extensible = false, size_t cutData = 0) {
    // Format 1 is integer PCM and 3 is 32-bit float, as in the WAV standard. With extensible set,
    // the real format moves into an extended header. cutData drops bytes from the end while the
    // header keeps the full size.
    std::vector<uint8_t> data;
    for (float s : samples) {
        if (format == 3) {
            uint8_t b[4];
            std::memcpy(b, &s, 4);
            data.insert(data.end(), b, b + 4);
        } else if (bits == 8) {
            // WAV stores 8-bit samples unsigned around 128, unlike the wider ones: -1 becomes 1, 0
            // becomes 128 and 1 becomes 255.
            data.push_back(uint8_t(std::lround(s * 127.0f + 128.0f)));
        } else {
            // Full scale is the largest positive value, 32767 for 16 bits. The shift is done on a
            // 64-bit one because a 32-bit sample needs more than an int can hold.
            int64_t v = std::llround(double(s) * double((1LL << (bits - 1)) - 1));
            // Low byte first, as RIFF requires.
            for (int i = 0; i < bits / 8; ++i) data.push_back(uint8_t(v >> (8 * i)));
        }
    }
    auto u32 = [](std::vector<uint8_t>& o, uint32_t v) {
        for (int i = 0; i < 4; ++i) o.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [](std::vector<uint8_t>& o, uint16_t v) {
        o.push_back(uint8_t(v));
        o.push_back(uint8_t(v >> 8));
    };
    std::vector<uint8_t> fmt;
    u16(fmt, extensible ? 0xFFFE : format);
    u16(fmt, uint16_t(channels));
    u32(fmt, uint32_t(rate));
    u32(fmt, uint32_t(rate * channels * bits / 8));
    u16(fmt, uint16_t(channels * bits / 8));
    u16(fmt, uint16_t(bits));
    if (extensible) {
        // The count of bytes that follow in the extension: 2 for the valid bits, 4 for the speaker
        // mask and 16 for the GUID. The chunk grows from 16 to 40 bytes.
        u16(fmt, 22);
        u16(fmt, uint16_t(bits));
        u32(fmt, 0);
        u16(fmt, format);  // the sub-format GUID starts with the format code
        fmt.resize(fmt.size() + 14, 0);
    }
    // The RIFF size stays 0, so these tests also expect the decoder to accept a file whose outer
    // size is not filled in.
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    u32(out, uint32_t(fmt.size()));
    out.insert(out.end(), fmt.begin(), fmt.end());
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(out, uint32_t(data.size()));
    // The min keeps the end from moving in front of the beginning when more is cut than there is.
    out.insert(out.end(), data.begin(), data.end() - long(std::min(cutData, data.size())));
    return out;
}

// The same six values go through the listed encodings and must come back equal apart from
// rounding. They make six frames in mono and three in stereo.
TEST(AudioClip, WavSampleFormatsDecodeToSixteenBit) {
    const std::vector<float> ramp = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    struct Case {
        const char* name;
        uint16_t format;
        int channels, bits;
        bool extensible;
    };
    const Case cases[] = {{"pcm8", 1, 1, 8, false},          {"pcm16 stereo", 1, 2, 16, false}, {"pcm24", 1, 1, 24, false},
                          {"pcm32", 1, 1, 32, false},        {"float", 3, 2, 32, false},        {"extensible", 1, 2, 16, true}};
    for (const Case& c : cases) {
        std::vector<uint8_t> wav = MakeWav(c.format, c.channels, c.bits, 22050, ramp, c.extensible);
        std::string error;
        auto clip = eng::AudioClip::FromWavMemory(wav.data(), wav.size(), c.name, error);
        ASSERT_TRUE(clip) << c.name << ": " << error;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        EXPECT_EQ(clip->frequency(), 22050) << c.name;
        EXPECT_EQ(clip->frames(), ramp.size() / size_t(c.channels)) << c.name;
        // An 8-bit step is about 0.008 of full scale, so those samples need a wider margin.
        float tolerance = c.bits == 8 ? 0.02f : 0.001f;
        for (size_t i = 0; i < ramp.size(); ++i)
            EXPECT_NEAR(float(clip->Samples()[i]) / 32767.0f, ramp[i], tolerance) << c.name << " sample " << i;
    }
    // More than two channels fold to stereo: even ones left, odd ones right.
    std::vector<uint8_t> quad = MakeWav(1, 4, 16, 8000, {0.5f, -0.5f, 0.5f, -0.5f});
    std::string error;
    auto folded = eng::AudioClip::FromWavMemory(quad.data(), quad.size(), "quad", error);
    ASSERT_TRUE(folded) << error;
    EXPECT_EQ(folded->channels(), 2);
    // Both channels folded into the left one hold 0.5 and the result is 0.5, so they are not
    // simply added, which would give 1.
    EXPECT_NEAR(folded->Samples()[0] / 32767.0, 0.5, 0.001);
    EXPECT_NEAR(folded->Samples()[1] / 32767.0, -0.5, 0.001);
}

TEST(AudioClip, BrokenWavFilesAreRefusedWithTheReason) {
    std::vector<uint8_t> good = MakeWav(1, 1, 16, 44100, {0.1f, 0.2f, 0.3f, 0.4f});
    // Overwrites bytes in place in a copy, so the length stays the same and the offsets in the
    // table stay valid. The patch has to fit inside the file.
    auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> w = good;
        std::copy(bytes.begin(), bytes.end(), w.begin() + long(at));
        return w;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Offsets in the plain 44-byte header: the fmt name is at 12, the format code at 20, the
    // channel count at 22, the bits per sample at 34 and the data name at 36. Renaming a chunk
    // makes it one the decoder does not look for, so it is reported as missing.
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"not riff", patched(0, {'R', 'I', 'F', 'X'}), "not a RIFF/WAVE file"},
        {"no fmt", patched(12, {'j', 'u', 'n', 'k'}), "no fmt chunk"},
        {"no data", patched(36, {'l', 'i', 's', 't'}), "no data chunk"},
        {"adpcm", patched(20, {2, 0}), "unsupported sample format 2"},
        {"no channels", patched(22, {0, 0}), "unsupported layout"},
        {"odd bits", patched(34, {12, 0}), "unsupported sample format 1 with 12 bits"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::AudioClip::FromWavMemory(c.bytes.data(), c.bytes.size(), c.name, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << " gave: " << error;
    }
    // A data chunk cut short keeps what is there, with a warning.
    eng::MemoryLogSink logs;
    // Four samples take 8 bytes; without the last 3 there are 5, which is two whole samples and a
    // stray byte that is dropped.
    std::vector<uint8_t> cut = MakeWav(1, 1, 16, 44100, {0.1f, 0.2f, 0.3f, 0.4f}, false, 3);
    std::string error;
    auto clip = eng::AudioClip::FromWavMemory(cut.data(), cut.size(), "cut", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frames(), 2u);
    EXPECT_TRUE(logs.Contains("cut short"));
}

// A mono sine with a peak of 20000, which leaves headroom below 32767. When the length holds a
// whole number of cycles, the clip loops without a jump at the seam.
std::shared_ptr<eng::AudioClip> Tone(float seconds, float hz, int rate = 44100) {
    std::vector<int16_t> s(size_t(seconds * float(rate)));
    for (size_t i = 0; i < s.size(); ++i) s[i] = int16_t(std::lround(20000.0 * std::sin(2.0 * M_PI * hz * double(i) / rate)));
    return std::make_shared<eng::AudioClip>("tone", std::move(s), 1, rate);
}

// Boot is called by each test itself, because the tests need different audio settings. Run then
// advances the engine at a fixed step, which makes clip times predictable.
class AudioFixture : public ::testing::Test {
protected:
    void Boot(eng::AudioConfig config) {
        eng::Log::SetConsoleEnabled(false);
        eng::EngineConfig ec;
        engine = std::make_unique<eng::Engine>(std::move(ec));
        eng::InstallEngineModules(*engine);
        // Built on the running engine and keeps to its lifetime: it is created after it and
        // released before it.
        audio = std::make_unique<eng::AudioSystem>(*engine, std::move(config));
        engine->Scenes().CreateScene("Test");
    }
    void TearDown() override {
        // Tests that read their file have already released the audio system; resetting an empty
        // pointer does nothing. The listener's pause is static, so it is cleared for the next
        // test.
        audio.reset();
        engine.reset();
        eng::AudioListener::SetPause(false);
    }
    void Run(float seconds, float dt = 1.0f / 50.0f) {
        // The small margin keeps rounding in the summed time from adding a frame: 0.5 s at 0.02 s
        // is meant to be 25 frames.
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine->Frame(dt);
    }
    eng::AudioSource* Source(std::shared_ptr<eng::AudioClip> clip, bool loop = false) {
        auto* s = eng::GameObject::Create("Source")->AddComponent<eng::AudioSource>();
        // Off, so that a source starts when the test calls Play and its clock can be measured from
        // there.
        s->playOnAwake = false;
        s->SetClip(std::move(clip));
        s->SetLoop(loop);
        return s;
    }

    // Declared before the engine and the audio system so that it is destroyed after them.
    eng::MemoryLogSink logs;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::AudioSystem> audio;
};

// A null audio system makes no sound, but game code still asks sources whether they play and where
// they are, so the clocks must run as if it did.
TEST_F(AudioFixture, WithoutADeviceSourcesKeepTheirStateAndClock) {
    Boot({true, {}});
    ASSERT_TRUE(audio->IsNull());
    eng::AudioSource* s = Source(Tone(1.0f, 440));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Run(0.5f);
    // The margins are one frame of 0.02 s, doubled where the pitch is 2.
    EXPECT_NEAR(s->time(), 0.5f, 0.021f);
    s->SetPitch(2.0f);
    Run(0.2f);
    // At pitch 2, 0.2 s of game time moves the clip by 0.4 s, from 0.5 to 0.9.
    EXPECT_NEAR(s->time(), 0.9f, 0.041f);
    s->Pause();
    Run(0.3f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.9f, 0.041f);
    s->UnPause();
    // The clip would reach 1.3 s but lasts 1 s, so the source stops and its time returns to 0.
    Run(0.2f);  // past the end, without loop
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);

    s->SetLoop(true);
    s->SetPitch(1.0f);
    s->Play();
    Run(1.3f);
    EXPECT_TRUE(s->isPlaying());
    // With looping on, 1.3 s wraps around the 1 s clip to 0.3.
    EXPECT_NEAR(s->time(), 0.3f, 0.041f);

    // The listener's pause holds every clock.
    eng::AudioListener::SetPause(true);
    float held = s->time();
    Run(0.5f);
    EXPECT_FLOAT_EQ(s->time(), held);
    eng::AudioListener::SetPause(false);

    s->SetClip(Tone(0.5f, 220));  // a new clip stops the old one
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->gameObject().SetActive(false);  // disabling stops
    EXPECT_FALSE(s->isPlaying());
    s->gameObject().SetActive(true);
    s->SetPitch(0.0f);
    s->Play();
    Run(0.2f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);  // pitch 0 holds the clip still
}

// Reads a rendered mix back as a clip.
std::shared_ptr<eng::AudioClip> ReadBack(const std::string& path) {
    // A failed load is reported here but does not end the test, so callers check the clip again
    // before using it.
    std::string error;
    auto clip = eng::AudioClip::LoadWav(path, error);
    EXPECT_TRUE(clip) << path << ": " << error;
    return clip;
}

// Zero crossings per second of the left channel over [from, to) seconds.
double CrossingRate(const eng::AudioClip& c, double from, double to) {
    // A sine crosses zero twice a cycle, so 100 Hz reads as 200. The window is clamped to the
    // clip, and an empty one gives 0 instead of a division by zero.
    size_t a = size_t(from * c.frequency()), b = std::min(size_t(to * c.frequency()), c.frames());
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) {
        // Samples are interleaved, so the frame index is multiplied by the channel count to stay
        // on the left channel.
        int16_t p = c.Samples()[(i - 1) * size_t(c.channels())], q = c.Samples()[i * size_t(c.channels())];
        if ((p < 0) != (q < 0)) ++crossings;
    }
    return b > a ? crossings / (double(b - a) / c.frequency()) : 0.0;
}

double Rms(const eng::AudioClip& c, int channel, double from, double to) {
    // The result is in 16-bit sample units: a sine with a peak of 20000 measures about 14100 at
    // full volume. The window is clamped as in CrossingRate.
    size_t a = size_t(from * c.frequency()), b = std::min(size_t(to * c.frequency()), c.frames());
    double sum = 0;
    for (size_t i = a; i < b; ++i) {
        double v = c.Samples()[i * size_t(c.channels()) + size_t(channel)];
        sum += v * v;
    }
    return b > a ? std::sqrt(sum / double(b - a)) : 0.0;
}

TEST_F(AudioFixture, LoopbackRendersTheMixAndPitchRaisesTheTone) {
    std::string path = ::testing::TempDir() + "loopback_mix.wav";
    Boot({false, path});
    ASSERT_FALSE(audio->IsNull()) << "no OpenAL loopback";
    // 0.5 s at 200 Hz is exactly 100 cycles, so looping adds no false crossings.
    eng::AudioSource* s = Source(Tone(0.5f, 200), true);
    s->SetPitch(0.5f);
    s->Play();
    Run(1.0f);
    s->SetPitch(1.5f);
    Run(1.0f);
    audio.reset();  // closes the file
    auto mix = ReadBack(path);
    ASSERT_TRUE(mix);
    EXPECT_EQ(mix->channels(), 2);
    EXPECT_NEAR(mix->length(), 2.0f, 0.03f);
    EXPECT_GT(Rms(*mix, 0, 0.1, 1.9), 2000.0);
    // The windows stay clear of the start and of the pitch change at 1 s. Pitch 0.5 gives 100 Hz
    // and 1.5 gives 300 Hz, hence the ratio of 3.
    double low = CrossingRate(*mix, 0.2, 0.9), high = CrossingRate(*mix, 1.2, 1.9);
    EXPECT_NEAR(low, 200.0, 20.0);   // 100 Hz, two crossings a cycle
    EXPECT_NEAR(high / low, 3.0, 0.3);
    std::filesystem::remove(path);
}

// Voices are limited, playing sources are not. The eight sources beyond the limit make no sound
// but must still count as playing and keep time.
TEST_F(AudioFixture, ThirtyTwoVoicesSoundAndTheRestKeepTheirClocks) {
    std::string path = ::testing::TempDir() + "voices.wav";
    Boot({false, path});
    ASSERT_FALSE(audio->IsNull());
    std::vector<eng::AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {
        sources.push_back(Source(Tone(2.0f, 100.0f + float(i)), false));
        // Kept very quiet so that 32 tones added together stay within the 16-bit range.
        sources.back()->SetVolume(0.02f);
        sources.back()->Play();
    }
    Run(0.5f);
    EXPECT_EQ(audio->VoicesInUse(), 32);
    for (eng::AudioSource* s : sources) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NEAR(s->time(), 0.5f, 0.05f);
    }
    // A voice freed by a stop goes to a source that had none.
    for (int i = 0; i < 4; ++i) sources[size_t(i)]->Stop();
    Run(0.1f);
    // 36 sources are still playing after the four stops, more than there are voices, so all 32
    // must be in use again.
    EXPECT_EQ(audio->VoicesInUse(), 32);
    audio.reset();
    std::filesystem::remove(path);
}

// With a spatial blend of 0 the position is ignored and both sides are equally loud; with 1 the
// source is placed in space and the right side must dominate.
TEST_F(AudioFixture, SpatialBlendPansTowardTheSourcesSide) {
    std::string path = ::testing::TempDir() + "pan.wav";
    Boot({false, path});
    ASSERT_FALSE(audio->IsNull());
    eng::GameObject::Create("Ears")->AddComponent<eng::AudioListener>();
    eng::AudioSource* s = Source(Tone(0.5f, 300), true);
    s->transform().SetPosition({3, 0, 0});  // to the listener's right
    s->SetSpatialBlend(0.0f);
    s->Play();
    Run(0.5f);
    s->SetSpatialBlend(1.0f);
    Run(0.5f);
    audio.reset();
    auto mix = ReadBack(path);
    ASSERT_TRUE(mix);
    // Each half of the mix is measured away from its edges, so the change at 0.5 s falls in
    // neither window.
    double flatL = Rms(*mix, 0, 0.1, 0.45), flatR = Rms(*mix, 1, 0.1, 0.45);
    double placedL = Rms(*mix, 0, 0.6, 0.95), placedR = Rms(*mix, 1, 0.6, 0.95);
    EXPECT_NEAR(flatL / flatR, 1.0, 0.05);
    EXPECT_GT(placedR, placedL * 2.0);
    std::filesystem::remove(path);
}

TEST(WavWriter, HeaderSizesMatchTheFramesWritten) {
    std::string path = ::testing::TempDir() + "writer.wav";
    std::string error;
    {
        // The inner scope destroys the writer before the file is read, since the sizes in the
        // header must be final by then.
        eng::WavWriter w;
        ASSERT_TRUE(w.Open(path, 2, 8000, error)) << error;
        std::vector<int16_t> frames(2 * 800, 1234);
        w.Write(frames.data(), 800);
        // Writes just the first half of the buffer: counts are in frames, not samples, so 800 and
        // 400 make 1200.
        w.Write(frames.data(), 400);
        EXPECT_EQ(w.FramesWritten(), 1200u);
    }
    auto clip = eng::AudioClip::LoadWav(path, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frames(), 1200u);
    EXPECT_EQ(clip->Samples()[5], 1234);
    std::filesystem::remove(path);
    eng::WavWriter bad;
    // Directories cannot be created under /proc, so opening fails whatever rights the test runs
    // with.
    EXPECT_FALSE(bad.Open("/proc/no/such/dir/x.wav", 2, 8000, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

// The executable renders the test scene's engine tone into a file; its pitch sweeps up over the
// first second, which the file shows as a rising rate of zero crossings.
TEST(LanesplitExecutable, AudioOutOfTheTestSceneIsHeardAndSweepsItsPitch) {
    const std::string exe = test::LanesplitExecutable();
    ASSERT_FALSE(exe.empty()) << "the lanesplit executable is not built";
    // The test scenes lie next to the asset directory, so its parent is the starting point for
    // tests/assets.
    std::filesystem::path source = std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path();
    std::string wav = ::testing::TempDir() + "lanesplit_audio_test.wav";
    // Paths are put in single quotes so that spaces in them survive the shell.
    std::string cmd = "'" + exe + "' --headless --asset-root '" + (source / "tests" / "assets").string() +
                      "' --scene scenes/RenderTest --frames 120 --audio-out '" + wav + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto mix = ReadBack(wav);
    ASSERT_TRUE(mix);
    EXPECT_NEAR(mix->length(), 2.0f, 0.05f);
    EXPECT_GT(Rms(*mix, 0, 0.0, 2.0), 1500.0) << "the mix is silent";
    // Narrow windows at the start, at the peak around 1 s and near the end. The 120 frames come
    // out as 2 s, so the last window still lies inside the mix.
    double start = CrossingRate(*mix, 0.02, 0.2), top = CrossingRate(*mix, 0.9, 1.1), end = CrossingRate(*mix, 1.8, 1.98);
    EXPECT_GT(top, start * 1.8) << start << " -> " << top;
    EXPECT_GT(top, end * 1.5) << "the sweep comes back down";
    std::filesystem::remove(wav);
}

}  // namespace
