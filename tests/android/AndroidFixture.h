#pragma once
// The Google Play channel bound through the facade on the real JVM and jar, with the desktop
// host reset before each test and the platform's shared state as the platform tests set it.

#include "platform/PlatformFixture.h"

#include "android/AndroidRegistry.h"
#include "android/DesktopJavaHost.h"
#include "android/PlayAssetDeliveryPaths.h"
#include "android/QarnGoogleCallback.h"
#include "android/QarnGoogleSdk.h"

#include "engine/java/JavaClass.h"
#include "engine/java/JavaMessages.h"

#include <nlohmann/json.hpp>

namespace androidtest {

class AndroidFixture : public platformtest::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        eng::JavaMessages::Clear();
        Vorlix::RegisterAndroidClasses(eng::ClassRegistry::Global());
        Vorlix::PlayAssetDeliveryPaths::Reset();
        UseChannel(Vorlix::AppChannel::GooglePlay);
        Vorlix::VorlixSdk::LOG_MODE = true;
        auto found = Vorlix::DesktopJavaHost::Host();
        ASSERT_TRUE(found) << found.error;
        host = found.value;
        Sdk();  // bound first: its creation resets the host
    }
    void TearDown() override {
        eng::JavaMessages::Clear();
        // Purchases no handler took stay queued for the next one: drop this test's.
        Vorlix::VorlixSdkPayResult::SetHandler([](bool, const std::string&) {});
        Vorlix::PlayAssetDeliveryPaths::Reset();
        PlatformFixture::TearDown();
    }

    // The channel the facade bound (made on first use, which resets the host from the settings).
    Vorlix::QarnGoogleSdk& Sdk() {
        auto* sdk = dynamic_cast<Vorlix::QarnGoogleSdk*>(Vorlix::VorlixSdk::Instance().Sdk());
        EXPECT_NE(sdk, nullptr);
        if (!boundOnce) {
            boundOnce = true;
            host.CallStatic("clearCalls");
        }
        return *sdk;
    }
    void Script(const std::string& method, const std::string& outcome) { ASSERT_TRUE(host.CallStatic("script", method, outcome)); }
    // The host's record since the last clear: "method(arg,arg)" with texts quoted as JSON.
    std::vector<std::string> Calls() {
        auto text = host.CallStatic<eng::JavaText>("calls");
        std::vector<std::string> out;
        const nlohmann::json list = nlohmann::json::parse(text.value.value_or("[]"), nullptr, false);
        for (const auto& call : list) {
            std::string line = call["method"].get<std::string>() + "(";
            for (size_t i = 0; i < call["args"].size(); ++i) line += (i ? "," : "") + call["args"][i].dump();
            out.push_back(line + ")");
        }
        host.CallStatic("clearCalls");
        return out;
    }
    // Delivers the messages the Java side sent during the last calls.
    void Deliver() { engine->Step(); }

    eng::JavaClass host;
    bool boundOnce = false;
};

}  // namespace androidtest
