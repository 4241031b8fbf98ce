#pragma once
// Where voices play: OpenAL Soft on a device (or its loopback into a file), or nothing at all.
// The audio system keeps the playback state and clock of every source itself; a backend only
// sounds the sources it has voices for.

#include "engine/math/Math.h"

#include <memory>
#include <string>

namespace eng {

class AudioClip;

// What a voice plays with, in the listener's frame: x right, y up, z forward.
struct VoiceParams {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    Vec3 position{0, 0, 0};  // already scaled by the spatial blend
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool IsNull() const = 0;
    virtual std::string Describe() const = 0;
    // A free voice, or -1 when all are busy (the source then plays silently on the clock).
    virtual int Acquire() = 0;
    virtual void Release(int voice) = 0;
    virtual void Start(int voice, const AudioClip& clip, float offsetSeconds, const VoiceParams& params) = 0;
    virtual void Update(int voice, const VoiceParams& params) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Seek(int voice, float offsetSeconds) = 0;
    // The voice played a clip without loop to its end.
    virtual bool Finished(int voice) = 0;
    virtual float Offset(int voice) = 0;
    virtual void SetMasterGain(float gain) = 0;
    // Once per frame, after the voices were updated, with the real seconds the frame took.
    virtual void EndFrame(float seconds) = 0;
};

// No device: no voices; the system's clock keeps timing.
class NullAudioBackend : public AudioBackend {
public:
    bool IsNull() const override { return true; }
    std::string Describe() const override { return "silent (no audio device)"; }
    int Acquire() override { return -1; }
    void Release(int) override {}
    void Start(int, const AudioClip&, float, const VoiceParams&) override {}
    void Update(int, const VoiceParams&) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void Seek(int, float) override {}
    bool Finished(int) override { return false; }
    float Offset(int) override { return 0; }
    void SetMasterGain(float) override {}
    void EndFrame(float) override {}
};

}  // namespace eng
