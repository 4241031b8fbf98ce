#pragma once
// Runs the sound of a run: picks the backend (OpenAL on the default device, OpenAL's loopback into
// a WAV file, or silence), and each frame gives voices to playing sources, follows the listener,
// and advances the clock of sources without a voice.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;
class AudioBackend;
class AudioClip;
class AudioSource;

struct AudioConfig {
    bool silent = false;     // no device at all (headless, tests)
    std::string outputWav;   // render the mix into this file instead of a device
};

class AudioSystem {
public:
    AudioSystem(Engine& engine, AudioConfig config);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current() { return current; }
    AudioBackend& backend() { return *device; }
    bool IsNull() const;
    int VoicesInUse() const;

    // Advances by real seconds (the render phase calls this with the frame's unscaled time).
    void Update(float seconds);

private:
    friend class AudioSource;
    struct OneShot {
        Ref<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        float scale = 1;
        float playhead = 0;
        int voice = -1;
        bool fresh = true;
    };

    void OnPause(AudioSource& s);
    void OnResume(AudioSource& s);
    void OnStop(AudioSource& s);
    void OnSeek(AudioSource& s);
    void OnOneShot(AudioSource& s, std::shared_ptr<AudioClip> clip, float scale);

    Engine& engine;
    std::unique_ptr<AudioBackend> device;
    std::vector<OneShot> oneShots;
    // The playing sources of this update, kept so a steady frame does not allocate.
    std::vector<AudioSource*> walk;
    uint32_t hook = 0;
    bool wasPaused = false;
    static inline AudioSystem* current = nullptr;
};

}  // namespace eng
