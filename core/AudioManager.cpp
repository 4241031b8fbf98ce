/*
 * Plays named clips through a pool of reusable players. A request checks its switch, looks the
 * name up through Entry, which loads the clip on first need, and then takes a player from the free
 * queue or makes one under a lasting root object. One-shots come back by themselves through
 * Recycle, loops stay in a table by name until StopLoop, and music keeps one player of its own.
 */
#include "core/AudioManager.h"

#include "core/AudioItem.h"
#include "core/Debugger.h"
#include "engine/asset/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view kTag = "AudioManager";

// Indexed by the numeric value of VibrationKind, for the log only; a value outside the table is
// logged as "Common".
constexpr std::string_view kKindNames[] = {"Common", "Pop", "Peek", "Nope"};
constexpr int64_t kPopMs = 50;
constexpr int64_t kPeekMs = 100;

}  // namespace

AudioManager::AudioManager() {
    soundsConfig = SoundsConfig::Load();
    // Only address and level are stored here, no audio is loaded. If a name is listed twice, the
    // later entry wins.
    for (const SoundsConfig::Sound& sound : soundsConfig.sounds) clips[sound.name] = ClipEntry{sound.address, sound.volume};
    PoolRoot();
    Vibration::Init();
}

eng::GameObject* AudioManager::PoolRoot() {
    if (eng::GameObject* root = poolRoot.Get()) return root;
    // An existing root of that name is adopted before a new one is made. It is kept across scene
    // loads, because the pooled players hang below it.
    eng::GameObject* root = eng::GameObject::Find(kPoolRootName);
    if (!root) root = eng::GameObject::Create(kPoolRootName);
    eng::Engine::Current().Scenes().DontDestroyOnLoad(root);
    poolRoot = root;
    return root;
}

// Null means the name is unknown. A known name whose load failed still gives an entry, with a null
// clip, so callers have to check both.
AudioManager::ClipEntry* AudioManager::Entry(std::string_view name) {
    auto it = clips.find(name);
    if (it == clips.end()) return nullptr;
    ClipEntry& entry = it->second;
    if (!entry.clip && !entry.tried) {
        // Loaded on first use, once: a missing file is reported here and then stays silent.
        entry.tried = true;
        std::string error;
        entry.clip = eng::Engine::Current().Assets().LoadNow<eng::AudioClip>(entry.address, &error);
        if (!entry.clip) eng::Log::Warning(kTag, "clip '{}' ({}) not loaded: {}", it->first, entry.address, error);
    }
    return &entry;
}

std::shared_ptr<eng::AudioClip> AudioManager::GetClip(std::string_view name) {
    ClipEntry* entry = Entry(name);
    return entry ? entry->clip : nullptr;
}

void AudioManager::RegisterClip(const std::string& name, std::shared_ptr<eng::AudioClip> clip, float mixVolume) {
    ClipEntry& entry = clips[name];
    entry.clip = std::move(clip);
    entry.mix = std::clamp(mixVolume, 0.0f, 1.0f);
    // Marks the entry as settled, so Entry does not try to load from an address that a newly
    // registered name does not have.
    entry.tried = true;
}

void AudioManager::PlayEffect(std::string_view name, bool loop, std::function<void()> onEnd) {
    if (!sound_on) return;
    ClipEntry* entry = Entry(name);
    if (!entry || !entry->clip) return;
    // The channel level scales the clip's own level: 0.5 for effects and 0.8 for the clip give
    // 0.4.
    const float volume = effectVolume * entry->mix;
    if (!loop) {
        if (AudioItem* item = TakeFreeItem()) item->Play(entry->clip, volume, false, std::move(onEnd));
        return;
    }
    // A loop that is already running reuses its player, so asking twice does not stack two sounds.
    // If the recorded player is gone, a new one is taken and the record is overwritten.
    auto it = loops.find(name);
    AudioItem* item = it != loops.end() ? it->second.source.Get() : nullptr;
    if (!item) {
        item = TakeFreeItem();
        if (!item) return;
        loops[std::string(name)] = LoopingRecord{item, std::string(name), false, true};
    }
    item->Play(entry->clip, volume, true);
}

void AudioManager::StopLoop(std::string_view name) {
    auto it = loops.find(name);
    if (it == loops.end() || it->second.isMusic) return;
    // The reference is copied out first, because erasing the record destroys the one stored in it.
    eng::Ref<AudioItem> source = it->second.source;
    loops.erase(it);
    if (AudioItem* item = source.Get()) item->StopAndRecycle();
}

AudioItem* AudioManager::PrepareEffectItem(std::string_view name, bool loop) {
    if (!sound_on) return nullptr;
    ClipEntry* entry = Entry(name);
    if (!entry || !entry->clip) return nullptr;
    AudioItem* item = TakeFreeItem();
    if (item) item->SetClip(entry->clip, effectVolume * entry->mix, loop);
    return item;
}

void AudioManager::SetEffectVolume(float volume) {
    effectVolume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [name, record] : loops) {
        if (record.isMusic) continue;
        AudioItem* item = record.source.Get();
        ClipEntry* entry = Entry(record.clipName);
        // The clip's level is applied again, as in PlayEffect: a request of 1.4 is clamped to 1,
        // and a loop with level 0.5 is set to 0.5.
        if (item) item->SetVolume(effectVolume * (entry ? entry->mix : 1.0f));
    }
}

void AudioManager::PlayMusic(std::string_view name) {
    if (!music_on) return;
    ClipEntry* entry = Entry(name);
    if (!entry || !entry->clip) {
        Debugger::Log("没有=" + std::string(name));
        return;
    }
    AudioItem* player = musicPlayer.Get();
    // The music player is taken from the pool once and then kept. It plays looped, so it is not
    // watched for its end, and StopMusic clears its clip without recycling it; the next track uses
    // the same player.
    if (!player) {
        player = TakeFreeItem();
        if (!player) return;
        musicPlayer = player;
    }
    player->Play(entry->clip, musicVolume * entry->mix, true);
}

void AudioManager::PauseMusic() {
    if (AudioItem* player = musicPlayer.Get()) player->Pause();
}

void AudioManager::ResumeMusic() {
    if (!music_on) return;
    if (AudioItem* player = musicPlayer.Get()) player->PlayIfStopped();
}

void AudioManager::StopMusic() {
    if (AudioItem* player = musicPlayer.Get()) player->StopAndClear();
}

void AudioManager::Vibrate(VibrationKind kind) {
    if (!vibrate_on) return;
    const int index = int(kind);
    const std::string_view kindName = index >= 0 && index < int(std::size(kKindNames)) ? kKindNames[index] : "Common";
    Debugger::Log("PlayVibrate==" + std::string(kindName));
    switch (kind) {
        case VibrationKind::Pop: Vibration::VibrateMs(kPopMs); break;
        case VibrationKind::Peek: Vibration::VibrateMs(kPeekMs); break;
        case VibrationKind::Nope: Vibration::VibratePattern({0, 50, 50, 50}, -1); break;
        default: Vibration::VibrateDefault(); break;
    }
}

AudioItem* AudioManager::TakeFreeItem() {
    // Players destroyed while queued are discarded here, so FreeCount may include dead ones until
    // they are reached.
    while (!freeItems.empty()) {
        AudioItem* item = freeItems.back().Get();
        freeItems.pop_back();
        if (item && !item->gameObject().IsDestroying()) {
            item->gameObject().SetActive(true);
            return item;
        }
    }
    eng::GameObject* root = PoolRoot();
    eng::GameObject* object = eng::GameObject::Create(kItemName, root ? &root->transform() : nullptr);
    return object->AddComponent<AudioItem>();
}

void AudioManager::Recycle(AudioItem& item) {
    item.gameObject().SetActive(false);
    // A player returned twice is queued once; a second entry would later hand the same player to
    // two sounds.
    if (!IsFree(item)) freeItems.emplace_back(&item);
}

bool AudioManager::IsFree(const AudioItem& item) const {
    return std::any_of(freeItems.begin(), freeItems.end(), [&item](const eng::Ref<AudioItem>& r) { return r == &item; });
}

const AudioManager::LoopingRecord* AudioManager::FindLoop(std::string_view name) const {
    auto it = loops.find(name);
    return it == loops.end() ? nullptr : &it->second;
}
