/*
 * Drives the audio manager through the headless engine: pooled effect players, named loops, the
 * single music channel, vibration and the sound list. A typical test registers or names a clip,
 * plays it, steps engine time, then inspects the player objects, the log or the calls a fake
 * bridge recorded. The manager is reached through Instance() and its switches and the vibration
 * bridge are global, so tests rely on the base fixture's destructor to set the switches back to 1
 * and clear the bridge.
 */
#include "CoreUiFixture.h"

#include "core/AudioItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// A silent audio system keeps the sources' clocks, so one-shots end as they would on a device.
class AudioManagerTest : public CoreUiTest {
protected:
    // Runs after the engine and the audio system below are built, since member initialisers come
    // before the constructor body. The 0.1 s clips are shorter than one 0.125 s frame.
    AudioManagerTest() {
        manager().RegisterClip("beep", Clip(0.1f));
        manager().RegisterClip("hum", Clip(0.1f));
        manager().RegisterClip("tune", Clip(0.5f));
    }

    // The sample count is seconds times 8000, cut to a whole number: Clip(0.5f) holds 4000
    // samples, each of value 1000.
    static std::shared_ptr<eng::AudioClip> Clip(float seconds) {
        return std::make_shared<eng::AudioClip>("test", std::vector<int16_t>(size_t(seconds * 8000), 1000), 1, 8000);
    }
    static AudioManager& manager() { return AudioManager::Instance(); }
    // Returns -1 when no pool root is found, so a test expecting 0 also proves that the root
    // exists and is empty.
    static int Players() {
        eng::GameObject* root = eng::GameObject::Find(AudioManager::kPoolRootName);
        return root ? root->transform().childCount() : -1;
    }

    // Being a member of the derived class, it is created after te and destroyed before it, so the
    // engine it refers to outlives it.
    eng::AudioSystem audio{te.engine(), eng::AudioConfig{.silent = true}};
};

TEST_F(AudioManagerTest, EffectsWithSoundOffOrWithoutAClipPlayNothing) {
    int ends = 0;
    AudioManager::sound_on = 0;
    manager().PlayEffect("beep", false, [&] { ++ends; });
    manager().PlayEffect("hum", true);
    EXPECT_EQ(manager().PrepareEffectItem("beep", false), nullptr);
    AudioManager::sound_on = 1;
    manager().PlayEffect("no such clip", false, [&] { ++ends; });
    EXPECT_EQ(manager().PrepareEffectItem("no such clip", false), nullptr);
    // One second is ten times the clip length, so an effect started by mistake would have ended
    // and raised ends by now. The callback of an effect that never starts is dropped, not called.
    te.StepTime(1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Players(), 0);
    EXPECT_EQ(manager().FindLoop("hum"), nullptr);
}

TEST_F(AudioManagerTest, AOneShotPlayerIsBackInTheQueueBeforeOnEndRuns) {
    int ends = 0;
    bool freeAtEnd = false;
    // FreeCount() is read inside the callback because reading it after the step could not tell
    // whether the player was queued before or after onEnd ran.
    manager().PlayEffect("beep", false, [&] {
        ++ends;
        freeAtEnd = manager().FreeCount() == 1;
    });
    ASSERT_EQ(Players(), 1);
    // The item pointer stays usable to the end of the test because a finished player is
    // deactivated and reused, not destroyed.
    eng::GameObject* root = eng::GameObject::Find(AudioManager::kPoolRootName);
    AudioItem* item = root->transform().GetChild(0)->gameObject().GetComponent<AudioItem>();
    EXPECT_EQ(item->gameObject().name(), AudioManager::kItemName);
    EXPECT_TRUE(item->IsPlaying());
    EXPECT_FALSE(item->source()->loop());

    te.StepTime(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(freeAtEnd);
    EXPECT_FALSE(item->gameObject().activeSelf());

    manager().PlayEffect("beep");
    EXPECT_EQ(Players(), 1) << "the free player is reused";
    EXPECT_TRUE(item->IsPlaying());
}

TEST_F(AudioManagerTest, LoopingEffectsOfOneNameShareAPlayerUntilStopped) {
    manager().PlayEffect("hum", true);
    manager().PlayEffect("hum", true);
    // The record is gone once StopLoop runs, so the player is taken out of it here and only item
    // is used afterwards.
    const AudioManager::LoopingRecord* record = manager().FindLoop("hum");
    ASSERT_NE(record, nullptr);
    AudioItem* item = record->source.Get();
    EXPECT_EQ(Players(), 1);
    EXPECT_FALSE(record->isMusic);
    te.StepTime(1);
    EXPECT_TRUE(item->IsPlaying()) << "it loops";

    // The new volume has to reach a loop that is already playing, not just effects started later.
    manager().SetEffectVolume(0.5f);
    EXPECT_FLOAT_EQ(item->source()->volume(), 0.5f);

    // One stop ends the loop although PlayEffect was called twice: starts of the same name are not
    // counted.
    manager().StopLoop("hum");
    EXPECT_EQ(manager().FindLoop("hum"), nullptr);
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_TRUE(manager().IsFree(*item));
}

TEST_F(AudioManagerTest, MusicPlaysOnOneChannelBehindItsSwitch) {
    // With the switch off the unknown clip leaves no log line, so the switch is tested before the
    // clip is looked up. "tune" is not remembered either: ResumeMusic still has nothing to play
    // once the switch is on.
    AudioManager::music_on = 0;
    manager().PlayMusic("no such clip");
    manager().PlayMusic("tune");
    manager().ResumeMusic();
    EXPECT_EQ(manager().MusicPlayer(), nullptr);
    EXPECT_FALSE(te.logs().Contains("没有="));

    AudioManager::music_on = 1;
    manager().ResumeMusic();
    EXPECT_EQ(manager().MusicPlayer(), nullptr) << "nothing to resume before any music";
    manager().PlayMusic("no such clip");
    EXPECT_TRUE(te.logs().Contains("没有=no such clip"));

    manager().PlayMusic("tune");
    AudioItem* music = manager().MusicPlayer();
    ASSERT_NE(music, nullptr);
    // Twice the length of "tune", so music that did not loop would have stopped.
    te.StepTime(1);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->source()->loop());
    manager().PauseMusic();
    EXPECT_FALSE(music->IsPlaying());
    manager().ResumeMusic();
    EXPECT_TRUE(music->IsPlaying());
    // Stopping takes the clip off the source but keeps the player, which is why the next PlayMusic
    // returns the same pointer.
    manager().StopMusic();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->source()->clip(), nullptr);
    manager().PlayMusic("beep");
    EXPECT_EQ(manager().MusicPlayer(), music) << "one music channel";
}

TEST_F(AudioManagerTest, VibrationKindsReachTheBridgeBehindTheirSwitch) {
    std::vector<std::string> calls;
    // The lambdas hold calls by reference and the bridge is global, so it must not be used once
    // this test body ends; the fixture's destructor replaces it.
    Vibration::SetBridge({
        .vibrateMs = [&](int64_t ms) { calls.push_back("ms " + std::to_string(ms)); },
        .vibratePattern =
            [&](const std::vector<int64_t>& p, int repeat) {
                std::string line = "pattern";
                for (int64_t v : p) line += " " + std::to_string(v);
                calls.push_back(line + " repeat " + std::to_string(repeat));
            },
        .vibrateDefault = [&] { calls.push_back("default"); },
    });
    // When switched off, Vibrate neither calls the bridge nor writes its log line.
    AudioManager::vibrate_on = 0;
    manager().Vibrate(VibrationKind::Pop);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(te.logs().Contains("PlayVibrate=="));

    AudioManager::vibrate_on = 1;
    for (VibrationKind kind : {VibrationKind::Common, VibrationKind::Pop, VibrationKind::Peek, VibrationKind::Nope})
        manager().Vibrate(kind);
    // The entries follow the order of the loop: Common gives the default vibration, Pop 50, Peek
    // 100, and Nope the pattern {0, 50, 50, 50} with repeat -1.
    EXPECT_EQ(calls, (std::vector<std::string>{"default", "ms 50", "ms 100", "pattern 0 50 50 50 repeat -1"}));
    for (const char* line : {"PlayVibrate==Common", "PlayVibrate==Pop", "PlayVibrate==Peek", "PlayVibrate==Nope"})
        EXPECT_TRUE(te.logs().Contains(line)) << line;
}

TEST_F(AudioManagerTest, WithoutABridgeVibrationOnlyLogs) {
    // No bridge is set here; the test depends on earlier fixtures having cleared theirs.
    manager().Vibrate(VibrationKind::Peek);
    EXPECT_TRUE(te.logs().Contains("PlayVibrate==Peek"));
    EXPECT_FALSE(Vibration::HasBridge());
}

TEST(VibrationTest, ApiLevelIsTheTwoDigitsAfterApi) {
    // Both characters after "API-" must be digits: "API-2x" gives 0, not 2. Text that ends too
    // early or lacks the prefix gives 0 as well.
    const std::pair<const char*, int> cases[] = {
        {"Android OS 8.0.0 / API-26 (OPR6.170623.013/4283548)", 26},
        {"Android OS 13 / API-33 (TP1A)", 33},
        {"API-2x", 0},
        {"API-", 0},
        {"Linux 6.1 64bit", 0},
    };
    for (auto [text, level] : cases) EXPECT_EQ(Vibration::ApiLevel(text), level) << text;
}

TEST_F(AudioManagerTest, EverySoundOfTheListResolvesToAClip) {
    std::ifstream file(std::filesystem::path(LANESPLIT_ASSET_DIR) / "config" / "SoundList.json");
    // parse throws on a missing or malformed file, which fails the test before any row is checked.
    nlohmann::json list = nlohmann::json::parse(file);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(manager().Sounds().sounds.size(), list.size()) << "no row of the list was skipped";
    for (const nlohmann::json& row : list) {
        const std::string name = row["name"].get<std::string>();
        std::shared_ptr<eng::AudioClip> clip = manager().GetClip(name);
        // Must be an ASSERT, because the next line dereferences clip; the test therefore stops at
        // the first name that does not resolve.
        ASSERT_NE(clip, nullptr) << name << " (the generated sounds come from the build target 'sounds')";
        EXPECT_GT(clip->length(), 0.0f) << name;
    }
}

}  // namespace
