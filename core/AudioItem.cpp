/*
 * Drives one audio source on behalf of the pool. Play sets the clip and starts it, and for a
 * one-shot it also arms a watch that LateUpdate polls until the source stops; the player then
 * returns to the manager. StopAndRecycle takes the same way back but drops the callback unrun.
 */
#include "core/AudioItem.h"

#include "core/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

void AudioItem::Awake() {
    eng::AudioSource* s = GetComponent<eng::AudioSource>();
    if (!s) s = gameObject().AddComponent<eng::AudioSource>();
    s->playOnAwake = false;
    audioSource = s;
}

eng::AudioSource* AudioItem::source() const { return audioSource.Get(); }

void AudioItem::SetClip(std::shared_ptr<eng::AudioClip> clip, float volume, bool loop) {
    eng::AudioSource* s = audioSource.Get();
    if (!s) return;
    s->SetClip(std::move(clip));
    s->SetVolume(volume);
    s->SetLoop(loop);
}

void AudioItem::Play(std::shared_ptr<eng::AudioClip> clip, float volume, bool loop, std::function<void()> onEnd) {
    // The state of an earlier play is dropped first, so a player reused for a loop cannot fire the
    // old callback.
    watching = false;
    endCallback = nullptr;
    SetClip(std::move(clip), volume, loop);
    eng::AudioSource* s = audioSource.Get();
    if (!s) return;
    s->Play();
    if (!loop) {
        endCallback = std::move(onEnd);
        watching = true;
    }
}

// A one-shot is watched here rather than by a routine, so a sound played each overtake costs no
// allocation.
void AudioItem::LateUpdate() {
    if (!watching) return;
    const eng::AudioSource* s = audioSource.Get();
    // A source that is gone counts as ended, so the player is still handed back and onEnd still
    // runs.
    if (s && s->isPlaying()) return;
    watching = false;
    // Moved to a local because onEnd may call Play on this item, which replaces the member.
    std::function<void()> onEnd = std::move(endCallback);
    endCallback = nullptr;
    // Back in the queue first, so onEnd may take this very player again.
    if (AudioManager::HasInstance()) AudioManager::Instance().Recycle(*this);
    if (onEnd) onEnd();
}

void AudioItem::PlayIfStopped() {
    if (eng::AudioSource* s = audioSource.Get(); s && !s->isPlaying()) s->Play();
}

void AudioItem::Pause() {
    if (eng::AudioSource* s = audioSource.Get()) s->Pause();
}

bool AudioItem::IsPlaying() const {
    const eng::AudioSource* s = audioSource.Get();
    return s && s->isPlaying();
}

void AudioItem::SetVolume(float volume) {
    if (eng::AudioSource* s = audioSource.Get()) s->SetVolume(volume);
}

void AudioItem::SetMute(bool muted) {
    if (eng::AudioSource* s = audioSource.Get()) s->SetMute(muted);
}

void AudioItem::StopAndRecycle() {
    watching = false;
    endCallback = nullptr;
    if (eng::AudioSource* s = audioSource.Get()) s->Stop();
    if (AudioManager::HasInstance()) AudioManager::Instance().Recycle(*this);
}

// Unlike StopAndRecycle this does not queue the player, so its holder keeps it for the next clip.
void AudioItem::StopAndClear() {
    eng::AudioSource* s = audioSource.Get();
    if (!s || !s->clip()) return;
    s->Stop();
    s->SetClip(nullptr);
}
