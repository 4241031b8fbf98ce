#pragma once
// One pooled sound player of AudioManager: an object "_audioItem" with its own audio source.
// A one-shot play goes back to the manager's free queue by itself when the clip has ended.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class AudioItem : public eng::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    // Starts the clip; without loop, once it has ended the player returns to the free queue and
    // then onEnd runs.
    void Play(std::shared_ptr<eng::AudioClip> clip, float volume, bool loop, std::function<void()> onEnd = {});
    void SetClip(std::shared_ptr<eng::AudioClip> clip, float volume, bool loop);
    void PlayIfStopped();
    void Pause();
    bool IsPlaying() const;
    void SetVolume(float volume);
    void SetMute(bool muted);
    void StopAndRecycle();
    // Stops and forgets the clip, if one is set.
    void StopAndClear();

    eng::AudioSource* source() const;

private:
    eng::Ref<eng::AudioSource> audioSource;
    // A one-shot is playing: it goes back to the queue once its source stops.
    bool watching = false;
    std::function<void()> endCallback;
};
