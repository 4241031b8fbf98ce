#pragma once
// Where the world is heard from (usually on the camera). The master volume and the global pause
// apply to every source.

#include "engine/scene/Component.h"

namespace eng {

class AudioListener : public Component {
public:
    static float volume() { return masterVolume; }
    static void SetVolume(float v) { masterVolume = v < 0 ? 0 : v > 1 ? 1 : v; }
    // While paused, sources hold still and are silent.
    static bool pause() { return paused; }
    static void SetPause(bool p) { paused = p; }

    // The enabled listener, or null (the world is then heard from the origin).
    static AudioListener* Active() { return active; }

    void OnEnable() override;
    void OnDisable() override;
    ~AudioListener() override;

private:
    static inline float masterVolume = 1.0f;
    static inline bool paused = false;
    static inline AudioListener* active = nullptr;
};

}  // namespace eng
