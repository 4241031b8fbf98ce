/*
 * Plays clips through a pool of OpenAL sources addressed by voice index, on the default device or
 * on a loopback device that mixes into memory. Create opens the device and context, makes the
 * context current and generates the sources; a caller then takes a voice with Acquire, plays on it
 * with Start, adjusts it with Update and hands it back with Release. Samples are uploaded on first
 * use and cached in the clip with the backend's generation, so a later backend uploads them
 * afresh. EndFrame deletes the buffers queued by ReleaseBuffer and, in loopback, pulls the frame's
 * samples into the WAV file.
 */
#include "engine/audio/OpenAlBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Extension functions are looked up at run time. Create fills these on the loopback path alone,
// and EndFrame calls renderSamples only when loopback is set.
LPALCLOOPBACKOPENDEVICESOFT openLoopback = nullptr;
LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

ALCdevice* Dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Ctx(void* p) { return static_cast<ALCcontext*>(p); }
}  // namespace

std::vector<uint32_t>& OpenAlBackend::DeadBuffers() {
    static auto* dead = new std::vector<uint32_t>();  // never freed: clips in statics die at exit
    return *dead;
}

// A clip can outlive the backend that made its buffer, and a new context may hand out the same
// names again. With generation 2 live, a clip that still holds buffer 5 of generation 1 is ignored
// here, so buffer 5 of the new context survives.
void OpenAlBackend::ReleaseBuffer(uint32_t buffer, uint32_t gen) {
    if (buffer == 0 || gen == 0 || gen != liveGeneration) return;
    DeadBuffers().push_back(buffer);
}

// An early return destroys b, and the destructor closes whatever had been opened by then.
std::unique_ptr<OpenAlBackend> OpenAlBackend::Create(const std::string& wavPath, std::string& error) {
    std::unique_ptr<OpenAlBackend> b(new OpenAlBackend());
    if (!wavPath.empty()) {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            error = "this OpenAL has no loopback device (ALC_SOFT_loopback)";
            return nullptr;
        }
        openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!openLoopback || !renderSamples) {
            error = "the loopback functions are missing";
            return nullptr;
        }
        b->device = openLoopback(nullptr);
        if (!b->device) {
            error = "the loopback device does not open";
            return nullptr;
        }
        // Pairs ended by 0. Stereo, 16-bit and kLoopbackRate must agree with the WAV header opened
        // below and with the int16_t pairs EndFrame renders.
        const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                ALC_FREQUENCY, kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
        b->context = alcCreateContext(Dev(b->device), attrs);
        b->loopback = true;
        b->deviceName = "loopback into " + wavPath;
        if (b->context && !b->wav.Open(wavPath, 2, kLoopbackRate, error)) return nullptr;
    } else {
        b->device = alcOpenDevice(nullptr);
        if (!b->device) {
            error = "no audio device opens";
            return nullptr;
        }
        b->context = alcCreateContext(Dev(b->device), nullptr);
        const ALCchar* name = alcGetString(Dev(b->device), ALC_DEVICE_SPECIFIER);
        b->deviceName = name ? name : "default device";
    }
    if (!b->context || !alcMakeContextCurrent(Ctx(b->context))) {
        error = "no audio context on " + b->deviceName;
        return nullptr;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    for (int i = 0; i < kVoices; ++i) {
        ALuint s = 0;
        // Clears any older error, so the check below sees only that of alGenSources. A device with
        // fewer sources than kVoices ends the loop early and the pool is simply smaller.
        alGetError();
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) break;
        b->sources.push_back(s);
    }
    if (b->sources.empty()) {
        error = "no voices on " + b->deviceName;
        return nullptr;
    }
    b->busy.assign(b->sources.size(), false);
    // Generations start at 1, which leaves 0 to mean that no backend is live or that a clip has no
    // buffer.
    b->generation = nextGeneration++;
    liveGeneration = b->generation;
    return b;
}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, names can be
// deleted only while their context is current, and the device closes after its context is gone.
OpenAlBackend::~OpenAlBackend() {
    if (context) {
        for (ALuint s : sources) {
            alSourceStop(s);
            alSourcei(s, AL_BUFFER, 0);
        }
        if (!sources.empty()) alDeleteSources(ALsizei(sources.size()), sources.data());
        if (!buffers.empty()) alDeleteBuffers(ALsizei(buffers.size()), buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(Ctx(context));
    }
    // From here ReleaseBuffer ignores clips that die later. A newer backend's generation is left
    // alone.
    if (generation == liveGeneration) liveGeneration = 0;
    DeadBuffers().clear();
    wav.Close();
    if (device) alcCloseDevice(Dev(device));
}

std::string OpenAlBackend::Describe() const { return "OpenAL, " + std::to_string(sources.size()) + " voices on " + deviceName; }

// Gives the lowest free index, or -1 when the pool is used up. The other voice methods check the
// range, so a -1 passed to them does nothing, reads as finished or gives offset 0.
int OpenAlBackend::Acquire() {
    for (size_t i = 0; i < busy.size(); ++i)
        if (!busy[i]) {
            busy[i] = true;
            return int(i);
        }
    return -1;
}

void OpenAlBackend::Release(int voice) {
    if (voice < 0 || size_t(voice) >= sources.size()) return;
    alSourceStop(sources[size_t(voice)]);
    alSourcei(sources[size_t(voice)], AL_BUFFER, 0);
    busy[size_t(voice)] = false;
}

uint32_t OpenAlBackend::BufferFor(const AudioClip& clip) {
    AudioClip::DeviceBuffer& db = clip.Buffer();
    if (db.generation == generation && db.name) return db.name;
    ALuint buf = 0;
    alGenBuffers(1, &buf);
    ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buf, format, clip.Samples().data(), ALsizei(clip.Samples().size() * sizeof(int16_t)), clip.frequency());
    buffers.push_back(buf);
    db = {buf, generation};
    return buf;
}

// Does not check the index; Start and Update do so before calling. The position is relative to the
// listener, so OpenAL's own listener never moves: a sound at z = 3 is passed on as -3.
void OpenAlBackend::Apply(int voice, const VoiceParams& p) {
    ALuint s = sources[size_t(voice)];
    alSourcef(s, AL_GAIN, std::max(p.gain, 0.0f));
    alSourcef(s, AL_PITCH, std::clamp(p.pitch, 0.01f, 8.0f));
    alSourcei(s, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    // OpenAL's listener looks down -z.
    alSource3f(s, AL_POSITION, p.position.x, p.position.y, -p.position.z);
    // With the inverse clamped model and a rolloff of 1, gain is minDistance / distance: a
    // minDistance of 2 heard from 8 away gives 0.25. Past the maximum distance it falls no
    // further.
    alSourcef(s, AL_REFERENCE_DISTANCE, std::max(p.minDistance, 0.01f));
    alSourcef(s, AL_MAX_DISTANCE, std::max(p.maxDistance, p.minDistance));
    alSourcef(s, AL_ROLLOFF_FACTOR, 1.0f);
}

void OpenAlBackend::Start(int voice, const AudioClip& clip, float offsetSeconds, const VoiceParams& params) {
    if (voice < 0 || size_t(voice) >= sources.size()) return;
    ALuint s = sources[size_t(voice)];
    // A source that is playing or paused rejects a new buffer, so it is stopped first. The
    // parameters and offset are set before playing, so the first samples mixed already have them.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, ALint(BufferFor(clip)));
    Apply(voice, params);
    alSourcef(s, AL_SEC_OFFSET, std::clamp(offsetSeconds, 0.0f, clip.length()));
    alSourcePlay(s);
}

void OpenAlBackend::Update(int voice, const VoiceParams& params) {
    if (voice >= 0 && size_t(voice) < sources.size()) Apply(voice, params);
}

void OpenAlBackend::Pause(int voice) {
    if (voice >= 0 && size_t(voice) < sources.size()) alSourcePause(sources[size_t(voice)]);
}

void OpenAlBackend::Resume(int voice) {
    if (voice >= 0 && size_t(voice) < sources.size()) alSourcePlay(sources[size_t(voice)]);
}

void OpenAlBackend::Seek(int voice, float offsetSeconds) {
    if (voice >= 0 && size_t(voice) < sources.size()) alSourcef(sources[size_t(voice)], AL_SEC_OFFSET, std::max(offsetSeconds, 0.0f));
}

// A paused source is not AL_STOPPED, so a paused voice does not count as finished.
bool OpenAlBackend::Finished(int voice) {
    if (voice < 0 || size_t(voice) >= sources.size()) return true;
    ALint state = 0;
    alGetSourcei(sources[size_t(voice)], AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

float OpenAlBackend::Offset(int voice) {
    if (voice < 0 || size_t(voice) >= sources.size()) return 0;
    ALfloat t = 0;
    alGetSourcef(sources[size_t(voice)], AL_SEC_OFFSET, &t);
    return t;
}

void OpenAlBackend::SetMasterGain(float gain) { alListenerf(AL_GAIN, std::max(gain, 0.0f)); }

void OpenAlBackend::EndFrame(float seconds) {
    for (uint32_t buf : DeadBuffers()) {
        ALuint b = buf;
        alDeleteBuffers(1, &b);
        // The name also leaves this list, or the destructor would delete it a second time.
        buffers.erase(std::remove(buffers.begin(), buffers.end(), buf), buffers.end());
    }
    DeadBuffers().clear();
    if (!loopback || seconds <= 0) return;
    // The fraction of a sample frame is carried over so the file keeps pace with real time. Frames
    // of 0.0167 s owe about 736.47 each: 736 are rendered, then 736, then 737 once the carry
    // passes 1.
    sampleCarry += double(seconds) * kLoopbackRate;
    auto frames = size_t(sampleCarry);
    sampleCarry -= double(frames);
    constexpr size_t kChunk = 4096;
    mixBuffer.resize(kChunk * 2);
    while (frames > 0) {
        size_t n = std::min(frames, kChunk);
        renderSamples(Dev(device), mixBuffer.data(), ALCsizei(n));
        wav.Write(mixBuffer.data(), n);
        frames -= n;
    }
}

}  // namespace eng
