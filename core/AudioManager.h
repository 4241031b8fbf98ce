#pragma once
// The game's sound: effects through pooled players (AudioItem), one looping player per named
// looping effect, one music channel, and the vibrator, behind the music, sound and vibration
// switches. Clips come from the sounds list by name and load on first use.
//
//   AudioManager::Instance().PlayEffect("click");
//   AudioManager::Instance().PlayEffect("siren", true);   ...   StopLoop("siren");
//   AudioManager::Instance().PlayMusic("bg");
//
// The switches are static, so the preferences and settings screens set them without building the
// manager (and its clip table) early.

#include "core/AudioItem.h"
#include "core/Singleton.h"
#include "core/Vibration.h"
#include "data/SoundsConfig.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

namespace eng {
class AudioClip;
class GameObject;
}  // namespace eng

class AudioManager : public Singleton<AudioManager> {
public:
    // 1 on, 0 off.
    static inline int music_on = 1;
    static inline int sound_on = 1;
    static inline int vibrate_on = 1;

    static constexpr const char* kPoolRootName = "AUDIOS_POOLS";
    static constexpr const char* kItemName = "_audioItem";

    struct LoopingRecord {
        eng::Ref<AudioItem> source;
        std::string clipName;
        bool isMusic = false;
        bool isLoop = true;
    };

    // Only while sound_on and the clip is known. One-shot: a free player plays it once and goes
    // back to the queue, then onEnd runs. Looping: the name's looping player (made on first use)
    // plays it in a loop; onEnd is not used.
    void PlayEffect(std::string_view name, bool loop = false, std::function<void()> onEnd = {});
    // Stops the looping effect of that name and returns its player.
    void StopLoop(std::string_view name);
    // A free player set up with the clip at the effect volume, not playing; the caller plays it
    // and recycles it. Null while sound is off or for an unknown clip.
    AudioItem* PrepareEffectItem(std::string_view name, bool loop);
    std::shared_ptr<eng::AudioClip> GetClip(std::string_view name);
    // Applies to the looping effects too (one-shots already playing keep theirs).
    void SetEffectVolume(float volume);
    float EffectVolume() const { return effectVolume; }

    // Only while music_on: loops the clip on the music channel, replacing what played there.
    void PlayMusic(std::string_view name);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    AudioItem* MusicPlayer() const { return musicPlayer.Get(); }

    void Vibrate(VibrationKind kind);

    // Adds (or replaces) a clip under name, beside those of the sounds list.
    void RegisterClip(const std::string& name, std::shared_ptr<eng::AudioClip> clip, float mixVolume = 1.0f);
    // The names of the sounds list.
    const SoundsConfig& Sounds() const { return soundsConfig; }

    // The pool: a free player, activated (made when the queue is empty); and a player handed back,
    // deactivated and queued once.
    AudioItem* TakeFreeItem();
    void Recycle(AudioItem& item);
    size_t FreeCount() const { return freeItems.size(); }
    bool IsFree(const AudioItem& item) const;
    const LoopingRecord* FindLoop(std::string_view name) const;

private:
    friend class Singleton<AudioManager>;
    AudioManager();

    struct ClipEntry {
        std::string address;
        float mix = 1.0f;  // the list's level for this clip, times the channel volume
        std::shared_ptr<eng::AudioClip> clip;
        bool tried = false;
    };
    ClipEntry* Entry(std::string_view name);
    eng::GameObject* PoolRoot();

    SoundsConfig soundsConfig;
    std::map<std::string, ClipEntry, std::less<>> clips;
    std::map<std::string, LoopingRecord, std::less<>> loops;
    eng::Ref<AudioItem> musicPlayer;
    float musicVolume = 1.0f;
    float effectVolume = 1.0f;
    // Items back in the pool, taken last-in first-out (a vector, so taking and returning allocate nothing).
    std::vector<eng::Ref<AudioItem>> freeItems;
    eng::Ref<eng::GameObject> poolRoot;
};
