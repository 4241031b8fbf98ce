#pragma once
// The app from its first scene on the real assets, headless: the boot scene's starter and game
// manager, with the channel either the default one or a scripted one whose sign-in, remote
// configuration, network and background callback the test controls.

#include "support/TestEngine.h"

#include "core/EventNames.h"
#include "core/GameStarter.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "platform/AppConfig.h"
#include "platform/AppConfigAsset.h"
#include "platform/BaseSdk.h"
#include "platform/HttpApi.h"
#include "platform/PlatformRegistry.h"
#include "platform/VorlixSdk.h"

#include "engine/asset/SceneLoading.h"
#include "engine/net/NetworkReachability.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/system/SystemInfo.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace flowtest {

inline constexpr const char* kGoogleClass = "Vorlix.QarnGoogleSdk";

// A channel the test scripts: sign-in that fails a number of times, a remote configuration held
// until the test answers it, the network type, the background callback.
class ScriptedChannel : public Vorlix::BaseSdk {
public:
    static inline ScriptedChannel* last = nullptr;
    // Set before the channel is made (it is made on the facade's first use, inside the boot).
    static inline int nextGroup = 1;
    static inline int nextLoginFailures = 0;
    static inline bool nextHoldRemote = false;

    ScriptedChannel() : group(nextGroup), loginFailures(nextLoginFailures), holdRemote(nextHoldRemote) { last = this; }
    ~ScriptedChannel() override {
        if (last == this) last = nullptr;
    }

    void OnCreate() override {}
    void InitSdk(Vorlix::Action success, Vorlix::Action) override {
        if (success) success();
    }
    void Login(Vorlix::Action success, Vorlix::Action fail) override {
        loginTimes.push_back(eng::Time::UnscaledTime());
        if (loginFailures > 0) {
            --loginFailures;
            if (fail) fail();
        } else if (success) {
            success();
        }
    }
    void RequestRemoteConfig(Vorlix::StringAction complete) override {
        remoteAnswer = std::move(complete);
        if (!holdRemote) AnswerRemote();
    }
    void AnswerRemote() {
        if (auto answer = std::move(remoteAnswer)) answer("{\"version\": " + std::to_string(group) + "}");
        remoteAnswer = nullptr;
    }
    Vorlix::NetworkType GetNetworkType() override { return online ? Vorlix::NetworkType::WIFI : Vorlix::NetworkType::NO; }
    void SetInOutCallback(Vorlix::StringAction callback) override { inOut = std::move(callback); }
    void TrackUserProperty(const Vorlix::KVItems& items) override { properties.push_back(items); }

    int group;
    int loginFailures;
    bool holdRemote;
    bool online = true;
    std::vector<double> loginTimes;
    Vorlix::StringAction remoteAnswer;
    Vorlix::StringAction inOut;
    std::vector<Vorlix::KVItems> properties;
};

class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dataFolder = std::filesystem::temp_directory_path() /
                     ("lanesplit_flow_" + std::to_string(getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        eng::SystemInfo::SetDataFolder(dataFolder);
        UseChannel(Vorlix::AppChannel::Android);  // no binding: the default channel
        Vorlix::AppConfig::SetChannelOverride(std::nullopt);
        eng::NetworkReachability::SetProvider([this] { return online; });
        Vorlix::HttpApi::SetHttpGet([](const std::string&, auto, Vorlix::StringAction fail, const Vorlix::HeaderPairs&, int, bool) {
            if (fail) fail("offline");
        });
        Vorlix::HttpApi::ClearCacheIp();
        ScriptedChannel::nextGroup = 1;
        ScriptedChannel::nextLoginFailures = 0;
        ScriptedChannel::nextHoldRemote = false;
        ResetGameStatics();
        engine = std::make_unique<test::TestEngine>();
        eng::ClassRegistry::Global().Remove(kGoogleClass);
        engine->RecordEvent<float>(Events::ProgressUpdate);
        engine->RecordEvent<std::string>(Events::ProgressLoadingTxt);
        engine->RecordEvent<>(Events::LoadingConnectingStartServer);
        engine->RecordEvent<>(Events::ProgressComplete);
        engine->RecordEvent<int>(Events::OnReconnectNetWorkTimer);
        engine->RecordEvent<bool>(Events::GameReadyCompleted);
    }

    void TearDown() override {
        // What went wrong on the way, for a failing flow.
        if (HasFailure() && engine)
            for (const auto& r : engine->logs().Records())
                if (r.level >= eng::LogLevel::Warning) std::printf("  [%s] %s\n", r.tag.c_str(), r.text.c_str());
        engine.reset();
        eng::Time::SetTimeScale(1);
        eng::ClassRegistry::Global().Remove(kGoogleClass);
        Vorlix::RegisterPlatformClasses(eng::ClassRegistry::Global());
        Vorlix::AppConfigAsset::SetInstance(std::nullopt);
        Vorlix::AppConfig::SetChannelOverride(std::nullopt);
        Vorlix::HttpApi::SetHttpGet({});
        Vorlix::HttpApi::ClearCacheIp();
        eng::NetworkReachability::SetProvider({});
        eng::SystemInfo::SetDataFolder({});
        std::filesystem::remove_all(dataFolder);
        ResetGameStatics();
    }

    static void ResetGameStatics() {
        Trel_GM::firstGame = true;
        Trel_GM::SceneInt = 0;
        Trel_GM::isJumpApp = false;
        Trel_GM::firstMain = false;
        Trel_GM::failLevel = 0;
        Trel_GM::lianxi_fail = 0;
        Trel_GM::Step8_2Frist = false;
        GameStarter::OpenPurchase = true;
        GameStateData::gameMode = GameMode::Career;
        RemoteConfigManager::yk_loading = false;
        RemoteConfigManager::isOperation = 0;
    }

    static void UseChannel(Vorlix::AppChannel channel) {
        Vorlix::AppConfigAsset asset;
        asset.CHANNEL = channel;
        Vorlix::AppConfigAsset::SetInstance(asset);
    }
    // The scripted channel in place of the store's, for the next boot.
    static void UseScriptedChannel(int group, int loginFailures = 0, bool holdRemote = false) {
        ScriptedChannel::nextGroup = group;
        ScriptedChannel::nextLoginFailures = loginFailures;
        ScriptedChannel::nextHoldRemote = holdRemote;
        eng::ClassRegistry::Global().Register<ScriptedChannel>(kGoogleClass);
        UseChannel(Vorlix::AppChannel::GooglePlay);
    }
    ScriptedChannel& channel() {
        EXPECT_NE(ScriptedChannel::last, nullptr);
        return *ScriptedChannel::last;
    }

    // A player who has started before: the save says so.
    void SaveLaterStart() {
        PlayerDataStore& store = PlayerDataStore::Instance();
        store.LoadAll();
        store.DCommon->first_game = false;
        store.Save(SaveSectionNames::COMMON);
    }

    // The first scene, as the app loads it.
    void Boot() {
        ASSERT_NE(eng::SceneLoading::LoadNow("Boot"), nullptr);
        engine->Step();
    }

    // Frames until the first run has begun (the HUD may still be counting down).
    bool StepUntilRunBegins(int maxFrames = 60 * 30) {
        return engine->StepUntil(
            [] {
                SceneGameCtrol* run = SceneGameCtrol::TryGetInstance();
                return run && run->isRunning;
            },
            maxFrames);
    }

    bool Recorded(const std::string& line) const {
        const auto& e = engine->events();
        return std::find(e.begin(), e.end(), line) != e.end();
    }
    int IndexOf(const std::string& line) const {
        const auto& e = engine->events();
        auto it = std::find(e.begin(), e.end(), line);
        return it == e.end() ? -1 : int(it - e.begin());
    }
    bool Logged(const std::string& part) const {
        for (const auto& r : engine->logs().Records())
            if (r.text.find(part) != std::string::npos) return true;
        return false;
    }
    bool SceneLoaded(const std::string& name) {
        bool found = false;
        engine->scenes().ForEachScene([&](eng::Scene& s) { found = found || s.name() == name; });
        return found;
    }
    // A screen that is open, or that was asked for and could not open (its template belongs to
    // a screen not built here).
    bool AskedFor(const std::string& screen) const {
        UIManager& ui = UIManager::Instance();
        return ui.IsRegistered(screen) || ui.IsLoading(screen) || Logged("screen " + screen + " cannot open");
    }

    std::unique_ptr<test::TestEngine> engine;
    std::filesystem::path dataFolder;
    bool online = true;
};

}  // namespace flowtest
