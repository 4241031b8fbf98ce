#pragma once
// Reward popups and the sign-in on the real assets: a headless engine with the platform layer set
// as the platform tests have it, a wall clock the test moves, the tuning constants and the game
// configuration loaded, and a channel whose advert, price and purchase answers the test gives.
// Saves are checked again in a fresh engine that reads what the first one stored.

#include "platform/PlatformFixture.h"

#include "core/LanguageManager.h"
#include "core/LoadCoreConfigStep.h"
#include "core/ProcessQueue.h"
#include "core/UIManager.h"
#include "data/ComConstant.h"
#include "data/ControlSettings.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "data/SaveSectionNames.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "platform/M_Sdk.h"
#include "platform/VorlixSdkPayResult.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace rewardstest {

// A channel whose adverts, prices and purchases wait for the test's answer.
class AnsweringChannel : public Vorlix::BaseSdk {
public:
    static inline AnsweringChannel* last = nullptr;
    AnsweringChannel() { last = this; }
    ~AnsweringChannel() override {
        if (last == this) last = nullptr;
    }

    void OnCreate() override {}
    void InitSdk(Vorlix::Action success, Vorlix::Action) override {
        if (success) success();
    }
    bool HasVideo() override { return true; }
    void ShowVideo(const std::string&, Vorlix::Action success, Vorlix::Action fail) override {
        ++videos;
        videoSuccess = std::move(success);
        videoFail = std::move(fail);
    }
    void OpenStore(const std::string& id) override { calls.push_back("store(" + id + ")"); }
    void Pay(int, const std::string& id, const std::string&, const std::string&) override { calls.push_back("pay(" + id + ")"); }
    void RequestProductInfo(Vorlix::RequestProductInfoResult complete) override { productAnswer = std::move(complete); }
    void Track(const std::string& name, const Vorlix::KVItems& items, Vorlix::EventLevel) override { tracked.push_back({name, items}); }

    int videos = 0;
    Vorlix::Action videoSuccess, videoFail;
    Vorlix::RequestProductInfoResult productAnswer;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, Vorlix::KVItems>> tracked;
};

// 2026-12-30 10:00:00 UTC; the zone is UTC+3 (local 13:00).
inline constexpr int64_t kStartMs = 1798624800000;
inline constexpr int kZone = 3 * 3600;

class RewardsFixture : public platformtest::PlatformFixture {
protected:
    void SetUp() override {
        eng::WallClock::SetZone(kZone);
        eng::WallClock::SetSource([this] { return nowMs; });
        PlatformFixture::SetUp();
        Boot(true);
    }

    void TearDown() override {
        eng::Time::SetTimeScale(1);
        ControlSettings::ResetToDefaults();
        PlatformFixture::TearDown();
        eng::WallClock::ResetToSystem();
    }

    // Binds the answering channel (or leaves the default one), loads the saves, texts and
    // configuration. Called again by Reopen on the fresh engine.
    void Boot(bool answering) {
        if (answering) {
            RegisterGoogleChannel<AnsweringChannel>();
            UseChannel(Vorlix::AppChannel::GooglePlay);
        }
        Vorlix::VorlixSdk::Instance();
        PlayerDataStore::Instance().LoadAll();
        LanguageManager::Instance().Init("US");
        bool constants = false, config = false;
        M_Excel::InitComConstant([&] { constants = true; });
        ProcessQueue queue;
        queue.Enqueue(std::make_shared<LoadCoreConfigStep>());
        queue.Run([&] { config = true; });
        ASSERT_TRUE(engine->StepUntil([&] { return constants && config; }, 1200));
        M_Sdk::Instance();
    }

    // Ends this engine and starts a fresh one on what it saved.
    void Reopen(bool answering = true) {
        std::vector<std::pair<std::string, std::string>> saved;
        for (const char* key : {SaveSectionNames::COMMON, SaveSectionNames::PLAYER})
            saved.emplace_back(key, eng::Preferences::Current().GetString(key));
        engine.reset();
        eng::ClassRegistry::Global().Remove(platformtest::kGoogleClass);
        Vorlix::RegisterPlatformClasses(eng::ClassRegistry::Global());
        engine = std::make_unique<test::TestEngine>();
        eng::ClassRegistry::Global().Remove(platformtest::kGoogleClass);
        for (const auto& [key, value] : saved) eng::Preferences::Current().SetString(key, value);
        Boot(answering);
    }

    template <class T>
    T* Open(UIArgs args = {}, UILayer layer = UILayer::Top) {
        UIManager::Instance().Open<T>(nullptr, int(layer), std::move(args));
        engine->StepUntil([] { return UIManager::Instance().Get<T>() != nullptr; }, 120);
        // Lets the pop-in finish, so every button takes taps.
        engine->StepTime(0.4f);
        return UIManager::Instance().Get<T>();
    }
    template <class T>
    bool IsOpen() {
        return UIManager::Instance().Get<T>() != nullptr;
    }

    // Taps a child of a screen on the Top or Mid layer ("U_Popup1/root/btn2").
    bool Tap(const std::string& path, UILayer layer = UILayer::Top) {
        const char* layerName = layer == UILayer::Mid ? "MIDDLE" : layer == UILayer::Bot ? "BOTTOM" : "TOP";
        const bool took = engine->Click(std::string("TeskCanvas/") + layerName + "/" + path);
        // What the tap reached instead, for the failure that follows.
        if (!took && !logs().Records().empty()) std::printf("Tap %s: %s\n", path.c_str(), logs().Records().back().text.c_str());
        engine->Step();
        return took;
    }

    void AdvanceClock(int64_t seconds) { nowMs += seconds * 1000; }
    // Local (UTC+3) wall time of the day the clock shows, moved to h:m:s.
    void SetLocalTime(int hour, int minute, int second) {
        const int64_t localMs = nowMs + int64_t(kZone) * 1000;
        const int64_t dayStart = localMs - localMs % 86400000;
        nowMs = dayStart + (int64_t(hour) * 3600 + minute * 60 + second) * 1000 - int64_t(kZone) * 1000;
    }

    AnsweringChannel& channel() { return *AnsweringChannel::last; }
    D_Player& player() { return *PlayerDataStore::Instance().DPlayer; }
    D_Common& common() { return *PlayerDataStore::Instance().DCommon; }
    RemoteConfigData& remote() { return RemoteConfigManager::Instance().configs; }
    int OwnedCount(int motoId) {
        return int(std::count_if(player().motos.begin(), player().motos.end(), [motoId](const MotosData& m) { return m.motoID == motoId; }));
    }
    bool Logged(const std::string& part) {
        for (const eng::LogRecord& r : logs().Records())
            if (r.text.find(part) != std::string::npos) return true;
        return false;
    }

    int64_t nowMs = kStartMs;
};

}  // namespace rewardstest
