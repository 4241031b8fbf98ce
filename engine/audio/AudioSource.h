#pragma once
// Plays a clip from the object's position: volume, pitch, loop, mute and a spatial blend from 0
// (flat, straight to both ears) to 1 (placed in the world, fading with distance). The playback
// state and clock live here, so they behave the same with or without an audio device.

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace eng {

class AudioClip;
class ComponentRegistry;

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clipRef; }
    // A new clip stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> c);
    float volume() const { return vol; }
    void SetVolume(float v);
    // 0 holds the clip still; up to 3.
    float pitch() const { return pit; }
    void SetPitch(float p);
    bool loop() const { return looping; }
    void SetLoop(bool v) { looping = v; }
    bool mute() const { return muted; }
    void SetMute(bool v) { muted = v; }
    float spatialBlend() const { return blend; }
    void SetSpatialBlend(float v);
    bool playOnAwake = true;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    // From the start, or from where a pause left it.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // An overlapping play of another clip at this source, outside its own state.
    void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.0f);

    bool isPlaying() const { return state == State::Playing; }
    bool isPaused() const { return state == State::Paused; }
    // Seconds into the clip.
    float time() const { return playhead; }
    void SetTime(float seconds);

    static const std::vector<AudioSource*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

private:
    friend class AudioSystem;
    friend void RegisterAudio(ComponentRegistry&);
    enum class State { Stopped, Playing, Paused };

    static std::vector<AudioSource*>& List();
    void ReleaseVoice();

    std::shared_ptr<AudioClip> clipRef;
    float vol = 1.0f;
    float pit = 1.0f;
    bool looping = false;
    bool muted = false;
    float blend = 0.0f;
    State state = State::Stopped;
    float playhead = 0.0f;
    int voice = -1;
    bool voiceFresh = false;  // started this frame; its offset is not read back yet
};

}  // namespace eng
