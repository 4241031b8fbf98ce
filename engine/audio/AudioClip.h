#pragma once
// Decoded sound: 16-bit samples, mono or stereo interleaved, at the file's rate. WAV files
// (PCM 8/16/24/32-bit, 32-bit float) load through the AssetStore ("wav"); clips can also be made
// from samples in code.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return clipName; }
    int channels() const { return channelCount; }
    int frequency() const { return rate; }
    // Sample frames (one sample per channel each).
    size_t frames() const { return data.size() / size_t(channelCount); }
    float length() const { return rate > 0 ? float(frames()) / float(rate) : 0.0f; }
    const std::vector<int16_t>& Samples() const { return data; }

    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path, std::string& error);
    static std::shared_ptr<AudioClip> FromWavMemory(const uint8_t* bytes, size_t size, std::string name, std::string& error);

    // The audio device's buffer for this clip, managed by the OpenAL backend.
    struct DeviceBuffer {
        uint32_t name = 0;
        uint32_t generation = 0;
    };
    DeviceBuffer& Buffer() const { return buffer; }

private:
    std::string clipName;
    std::vector<int16_t> data;
    int channelCount = 1;
    int rate = 44100;
    mutable DeviceBuffer buffer;
};

}  // namespace eng
