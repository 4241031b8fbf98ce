/*
 * Keeps a source's state and playhead, and tells the current AudioSystem about changes when there
 * is one. Play only marks the source as playing; the system's next update finds it in the shared
 * list of enabled sources and tries to get it a voice. The playhead therefore stays usable without
 * a system or a device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::vector<AudioSource*>& AudioSource::List() {
    static std::vector<AudioSource*> list;
    return list;
}

const std::vector<AudioSource*>& AudioSource::Enabled() { return List(); }

void AudioSource::OnEnable() {
    auto& list = List();
    // Guards against a double entry, which would make the system update the source twice per
    // frame.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    if (playOnAwake && clipRef) Play();
}

void AudioSource::OnDisable() {
    Stop();
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Removes the entry again in case OnDisable has not run, as the list holds plain pointers.
AudioSource::~AudioSource() {
    ReleaseVoice();
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void AudioSource::ReleaseVoice() {
    if (voice >= 0 && AudioSystem::Current()) AudioSystem::Current()->backend().Release(voice);
    voice = -1;
    voiceFresh = false;
}

// Setting the same clip again changes nothing, so it does not interrupt playback.
void AudioSource::SetClip(std::shared_ptr<AudioClip> c) {
    if (c == clipRef) return;
    if (state != State::Stopped) Stop();
    clipRef = std::move(c);
    playhead = 0;
}

// The setters test for finite values first because clamp lets a NaN through.
void AudioSource::SetVolume(float v) { vol = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }
void AudioSource::SetPitch(float p) { pit = std::clamp(std::isfinite(p) ? p : 1.0f, 0.0f, 3.0f); }
void AudioSource::SetSpatialBlend(float v) { blend = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!clipRef) return;
    if (state == State::Paused) {
        UnPause();
        return;
    }
    // Restarting: the voice, if any, starts again at the next audio update.
    ReleaseVoice();
    // Only a source already playing goes back to zero. A stopped one keeps a position given by
    // SetTime, so SetTime(2) and then Play starts 2 seconds in. A playhead at the very end wraps
    // to the start, or playback would end at once.
    if (state == State::Playing) playhead = 0;
    playhead = std::clamp(playhead, 0.0f, clipRef->length());
    if (playhead >= clipRef->length()) playhead = 0;
    state = State::Playing;
}

void AudioSource::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    if (AudioSystem* sys = AudioSystem::Current()) sys->OnPause(*this);
}

void AudioSource::UnPause() {
    if (state != State::Paused) return;
    state = State::Playing;
    if (AudioSystem* sys = AudioSystem::Current()) sys->OnResume(*this);
}

void AudioSource::Stop() {
    if (state == State::Stopped && voice < 0) {
        playhead = 0;
        return;
    }
    state = State::Stopped;
    playhead = 0;
    // OnStop releases the voice and sets it to -1, so ReleaseVoice does not release it twice; it
    // then clears voiceFresh, and drops the voice number when there is no system.
    if (AudioSystem* sys = AudioSystem::Current()) sys->OnStop(*this);
    ReleaseVoice();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c || !isActiveAndEnabled()) return;
    if (AudioSystem* sys = AudioSystem::Current()) sys->OnOneShot(*this, std::move(c), volumeScale);
}

// The playhead is clamped before OnSeek, which passes it on to the voice. Without a clip it is 0.
void AudioSource::SetTime(float seconds) {
    float len = clipRef ? clipRef->length() : 0.0f;
    playhead = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, len);
    if (AudioSystem* sys = AudioSystem::Current()) sys->OnSeek(*this);
}

}  // namespace eng
