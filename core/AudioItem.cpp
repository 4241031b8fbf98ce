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
    endWatch.Stop();
    SetClip(std::move(clip), volume, loop);
    eng::AudioSource* s = audioSource.Get();
    if (!s) return;
    s->Play();
    if (!loop) endWatch = StartRoutine(RecycleWhenDone(std::move(onEnd)));
}

eng::Routine AudioItem::RecycleWhenDone(std::function<void()> onEnd) {
    co_await eng::WaitWhile([source = audioSource] { return source && source->isPlaying(); });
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
    endWatch.Stop();
    if (eng::AudioSource* s = audioSource.Get()) s->Stop();
    if (AudioManager::HasInstance()) AudioManager::Instance().Recycle(*this);
}

void AudioItem::StopAndClear() {
    eng::AudioSource* s = audioSource.Get();
    if (!s || !s->clip()) return;
    s->Stop();
    s->SetClip(nullptr);
}
