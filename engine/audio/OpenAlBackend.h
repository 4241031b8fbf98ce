#pragma once
// OpenAL Soft voices: a pool of sources on the default device, or on a loopback device whose mix
// is rendered frame by frame into a WAV file (sound checked without speakers).

#include "engine/audio/AudioBackend.h"
#include "engine/audio/WavWriter.h"

#include <cstdint>
#include <vector>

namespace eng {

class OpenAlBackend : public AudioBackend {
public:
    static constexpr int kVoices = 32;
    static constexpr int kLoopbackRate = 44100;

    // Null with the reason when no device opens. A non-empty wavPath renders into that file.
    static std::unique_ptr<OpenAlBackend> Create(const std::string& wavPath, std::string& error);
    ~OpenAlBackend() override;

    bool IsNull() const override { return false; }
    std::string Describe() const override;
    int Acquire() override;
    void Release(int voice) override;
    void Start(int voice, const AudioClip& clip, float offsetSeconds, const VoiceParams& params) override;
    void Update(int voice, const VoiceParams& params) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Seek(int voice, float offsetSeconds) override;
    bool Finished(int voice) override;
    float Offset(int voice) override;
    void SetMasterGain(float gain) override;
    void EndFrame(float seconds) override;

    // Called by a clip going away: its buffer is deleted at the next frame end.
    static void ReleaseBuffer(uint32_t buffer, uint32_t generation);

private:
    OpenAlBackend() = default;
    uint32_t BufferFor(const AudioClip& clip);
    void Apply(int voice, const VoiceParams& params);

    void* device = nullptr;
    void* context = nullptr;
    bool loopback = false;
    std::string deviceName;
    std::vector<uint32_t> sources;
    std::vector<bool> busy;
    std::vector<uint32_t> buffers;  // every buffer made, deleted at shutdown
    WavWriter wav;
    double sampleCarry = 0;
    std::vector<int16_t> mixBuffer;
    uint32_t generation = 0;
    static inline uint32_t liveGeneration = 0;
    static inline uint32_t nextGeneration = 1;
    static std::vector<uint32_t>& DeadBuffers();
};

}  // namespace eng
