/*
 * Gives each platform test a fixed starting state and puts the shared statics back afterwards.
 * SetUp creates the data folder, sets the channel, network, quit and HTTP hooks, then builds the
 * engine, so the engine starts with all of them in place. TearDown destroys the engine first,
 * while those hooks still answer, and only then clears them and deletes the folder. A derived
 * fixture has to call the base SetUp before it uses the engine. Probe and RegisterGoogleChannel
 * are helpers for tests that follow callbacks or bind a fake channel.
 */
#pragma once
// A headless engine with the platform layer's shared state set to known values: settings with
// the chosen channel, a private data folder, a network that is reachable, no real quitting, no
// HTTP look-ups leaving the test.

#include "support/TestEngine.h"

#include "platform/AppConfig.h"
#include "platform/BaseSdk.h"
#include "platform/HttpApi.h"
#include "platform/PlatformRegistry.h"
#include "platform/ToastGUI.h"
#include "platform/VorlixSdk.h"
#include "platform/VorlixSdkPayResult.h"

#include "engine/net/NetworkReachability.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/system/SystemInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace platformtest {

inline constexpr const char* kGoogleClass = "Vorlix.QarnGoogleSdk";

// Records the order in which callbacks fire.
struct Probe {
    std::vector<std::string> calls;

    // The returned action keeps a pointer to this Probe, so the Probe must stay in place and
    // outlive every callback made from it.
    Vorlix::Action A(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    // Logs the argument too: S("fail") called with "offline" adds "fail(offline)".
    Vorlix::StringAction S(std::string name) {
        return [this, name](const std::string& v) { calls.push_back(name + "(" + v + ")"); };
    }
    // Joins the entries with commas in firing order, such as "ok,fail(offline)"; with no calls the
    // result is empty.
    std::string Log() const {
        std::string out;
        for (const auto& c : calls) out += (out.empty() ? "" : ",") + c;
        return out;
    }
};

class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders. A
        // folder left under the same name is removed first, so no old saves are read.
        dataFolder = std::filesystem::temp_directory_path() /
                     ("lanesplit_platform_" + std::to_string(getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        eng::SystemInfo::SetDataFolder(dataFolder);
        UseChannel(Vorlix::AppChannel::Android);
        Vorlix::AppConfig::SetChannelOverride(std::nullopt);
        Vorlix::VorlixSdk::LOG_MODE = false;
        Vorlix::VorlixSdk::UserPropertyIsEnable = true;
        eng::NetworkReachability::SetProvider([] { return true; });
        Vorlix::BaseSdk::SetQuitHandler([this] { ++quits; });
        // Fails inside the call itself and never uses the success callback, so a test sees the
        // offline answer without stepping the engine.
        Vorlix::HttpApi::SetHttpGet([](const std::string&, auto, Vorlix::StringAction fail, const Vorlix::HeaderPairs&, int, bool) {
            if (fail) fail("offline");
        });
        Vorlix::HttpApi::ClearCacheIp();
        Vorlix::RegisterPlatformClasses(eng::ClassRegistry::Global());
        eng::ClassRegistry::Global().Remove(kGoogleClass);
        engine = std::make_unique<test::TestEngine>();
        // The game registers the real Google Play channel; these tests bind fakes or nothing.
        eng::ClassRegistry::Global().Remove(kGoogleClass);
    }

    void TearDown() override {
        // The engine goes first because its shutdown may still use the handlers and the data
        // folder released below.
        engine.reset();
        eng::ClassRegistry::Global().Remove(kGoogleClass);
        Vorlix::RegisterPlatformClasses(eng::ClassRegistry::Global());
        Vorlix::AppConfigAsset::SetInstance(std::nullopt);
        Vorlix::AppConfig::SetChannelOverride(std::nullopt);
        Vorlix::VorlixSdk::LOG_MODE = false;
        Vorlix::VorlixSdk::UserPropertyIsEnable = true;
        Vorlix::VorlixSdk::OnVideoRewardSuccessEvent.Clear();
        // The handler holds a pointer to this fixture, so it must not stay installed once the
        // fixture is gone.
        Vorlix::BaseSdk::SetQuitHandler({});
        Vorlix::HttpApi::SetHttpGet({});
        Vorlix::HttpApi::ClearCacheIp();
        Vorlix::VorlixSdkPayResult::SetHandler({});
        Vorlix::ToastGUI::SetMeasure({});
        eng::NetworkReachability::SetProvider({});
        eng::SystemInfo::SetDataFolder({});
        std::filesystem::remove_all(dataFolder);
    }

    static void UseChannel(Vorlix::AppChannel channel) {
        Vorlix::AppConfigAsset asset;
        asset.CHANNEL = channel;
        Vorlix::AppConfigAsset::SetInstance(asset);
    }

    // Call this after SetUp, which removes any class bound to the same name; TearDown takes the
    // binding out again.
    template <class Channel>
    static void RegisterGoogleChannel() {
        eng::ClassRegistry::Global().Register<Channel>(kGoogleClass);
    }

    eng::MemoryLogSink& logs() { return engine->logs(); }

    std::unique_ptr<test::TestEngine> engine;
    std::filesystem::path dataFolder;
    int quits = 0;
};

}  // namespace platformtest
