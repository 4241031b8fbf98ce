/*
 * Turns WAV bytes into a clip of 16-bit mono or stereo samples. LoadWav reads the whole file and
 * hands it to FromWavMemory, which first walks the chunks to find the layout and the sample data,
 * then checks them, and only then decodes. Each sample passes through a float between about -1 and
 * 1, so all the input formats share one mixing and rounding step. A failure answers null and fills
 * error.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OpenAlBackend.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace eng {

namespace {

// Reads little-endian byte by byte, so neither the pointer's alignment nor the host's byte order
// matters: 44 AC 00 00 (hex) gives 44100.
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

}  // namespace

// Out-of-range channels and frequency are clamped, not refused, and the samples are not remixed to
// fit. A trailing partial frame is dropped so that the data always divides evenly into frames:
// five stereo samples become four.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : clipName(std::move(name)), data(std::move(samples)), channelCount(std::clamp(channels, 1, 2)), rate(std::max(frequency, 1)) {
    data.resize(data.size() - data.size() % size_t(channelCount));
}

AudioClip::~AudioClip() { OpenAlBackend::ReleaseBuffer(buffer.name, buffer.generation); }

std::shared_ptr<AudioClip> AudioClip::FromWavMemory(const uint8_t* bytes, size_t size, std::string name, std::string& error) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* pcm = nullptr;
    size_t pcmSize = 0;
    // A chunk is entered only when its 8-byte header fits, which also keeps avail below from going
    // under zero.
    for (size_t pos = 12; pos + 8 <= size;) {
        const uint8_t* chunk = bytes + pos;
        size_t len = U32(chunk + 4);
        size_t avail = size - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Both the declared length and the bytes really present must cover the 16 bytes read
            // below.
            if (len < 16 || avail < 16) {
                error = "the fmt chunk is too short";
                return nullptr;
            }
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            bits = U16(chunk + 22);
            // The extensible format keeps the real sample format at the start of its sub-format
            // field, 24 bytes into the chunk body.
            if (format == kExtensible && len >= 40 && avail >= 40) format = U16(chunk + 8 + 24);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            pcm = chunk + 8;
            pcmSize = std::min(len, avail);
            if (len > avail) Log::Warning("audio", "clip '{}': the data chunk is cut short; keeping the {} bytes present", name, avail);
        }
        // Chunks are padded to an even length: one of 5 bytes moves pos on by 8 + 5 + 1 = 14.
        pos += 8 + len + (len & 1);
        if (pos < 12) break;  // wrapped
    }
    if (!format) {
        error = "no fmt chunk";
        return nullptr;
    }
    if (!pcm) {
        error = "no data chunk";
        return nullptr;
    }
    // Refusing zero channels here also keeps the frame division below from dividing by zero.
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
        error = "unsupported layout: " + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz";
        return nullptr;
    }
    bool isFloat = format == kFloat && bits == 32;
    bool isInt = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isInt) {
        error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
        return nullptr;
    }
    size_t bytesPerSample = bits / 8;
    // Rounds down, so an incomplete last frame is ignored: 10 bytes of 16-bit stereo make 2
    // frames.
    size_t frames = pcmSize / (bytesPerSample * channels);
    // More than two channels fold down to stereo: odd channels left, even right.
    int outChannels = channels == 1 ? 1 : 2;
    std::vector<int16_t> out(frames * size_t(outChannels));
    auto sampleAt = [&](size_t frame, size_t ch) -> float {
        const uint8_t* p = pcm + (frame * channels + ch) * bytesPerSample;
        if (isFloat) {
            float f;
            std::memcpy(&f, p, 4);
            // A NaN would pass through the later clamp and reach lround, so non-finite samples
            // become silence.
            return std::isfinite(f) ? f : 0.0f;
        }
        switch (bits) {
            // 8-bit WAV samples are unsigned, with 128 as the zero level.
            case 8: return (float(p[0]) - 128.0f) / 128.0f;
            case 16: return float(int16_t(U16(p))) / 32768.0f;
            // The three bytes go to the top of the word so that the shift back down extends the
            // sign: FF FF FF becomes FFFFFF00, then -1.
            case 24: return float(int32_t(uint32_t(p[0] << 8) | uint32_t(p[1] << 16) | uint32_t(p[2]) << 24) >> 8) / 8388608.0f;
            default: return float(int32_t(U32(p))) / 2147483648.0f;
        }
    };
    for (size_t f = 0; f < frames; ++f) {
        float mix[2] = {0, 0};
        int count[2] = {0, 0};
        for (size_t ch = 0; ch < channels; ++ch) {
            int o = outChannels == 1 ? 0 : int(ch % 2);
            mix[o] += sampleAt(f, ch);
            ++count[o];
        }
        for (int o = 0; o < outChannels; ++o) {
            // Averages the channels folded into this side, so the mix gets no louder: of three
            // channels, left is the mean of the first and third. The clamp catches float input
            // beyond full scale, which would not fit in 16 bits.
            float v = std::clamp(mix[o] / float(std::max(count[o], 1)), -1.0f, 1.0f);
            out[f * size_t(outChannels) + size_t(o)] = int16_t(std::lround(v * 32767.0f));
        }
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(out), outChannels, int(rate));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWavMemory(bytes.data(), bytes.size(), path.stem().string(), error);
}

}  // namespace eng
