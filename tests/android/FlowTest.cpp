// A headless run on the Google Play channel through the game's SDK front: sign-in, the remote
// configuration, a rewarded video, an interstitial, a purchase rewarded once and an in/out
// notice, all answered by the Java side, with debug mode on and no token in the log.

#include "AndroidFixture.h"

#include "support/Executable.h"

#include "engine/system/Files.h"

#include "core/Trel_GM.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "platform/M_Sdk.h"

#include <cstdlib>

namespace androidtest {
namespace {

using namespace Vorlix;

class Flow : public AndroidFixture {
protected:
    void SetUp() override {
        AndroidFixture::SetUp();
        PlayerDataStore::Instance().LoadAll();
        Trel_GM::Instance();
    }
};

TEST_F(Flow, TheGameSideRunsThroughTheJavaSide) {
    ASSERT_TRUE(host.CallStatic("setRemoteConfig", R"({"rc_ad":"0.5"})"));
    M_Sdk& sdk = M_Sdk::Instance();

    bool ready = false;
    sdk.InitSdk([&] { ready = true; }, [] { ADD_FAILURE() << "sign-in failed"; });
    EXPECT_FALSE(ready);  // the answer is a message of the next frame
    Deliver();
    EXPECT_TRUE(ready);

    std::string remote;
    RemoteConfigManager::Instance().Load([&](const std::string& text) { remote = text; });
    Deliver();
    EXPECT_FLOAT_EQ(RemoteConfigManager::Instance().configs.rc_ad, 0.5f);
    EXPECT_TRUE(logs().Contains("OnRemoteResult {\"rc_ad\":\"0.5\"}"));

    std::vector<bool> video;
    sdk.ShowRewardedVideo([&](bool ok) { video.push_back(ok); }, "revive");
    Deliver();
    EXPECT_EQ(video, std::vector<bool>{true});

    std::vector<bool> shown;
    sdk.ShowInterstitial([&](bool ok) { shown.push_back(ok); }, "win");
    ASSERT_TRUE(engine->StepUntil([&] { return logs().Contains("插页关闭回调False"); }, 120));
    EXPECT_EQ(shown, std::vector<bool>{true});
    EXPECT_FALSE(Trel_GM::Instance().focus_inter);

    D_Player& player = *PlayerDataStore::Instance().DPlayer;
    const std::vector<int> reward = RemoteConfigManager::Instance().configs.rc_is_purchase;
    ASSERT_GE(reward.size(), 3u);
    const int coins = player.coin + reward[1], gems = player.gem + reward[2];
    sdk.Pay(M_Sdk::kFirstPurchaseDiscount);
    Deliver();
    EXPECT_EQ(player.coin, coins);
    EXPECT_EQ(player.gem, gems);
    // The store repeating its answer pays nothing more.
    const std::string again = R"({"state":true,"productId":"first_purchase_discount","cpOrderId":"desktop-order-1","token":"desktop-purchase-token-1"})";
    eng::JavaMessages::Post(QarnGoogleCallback::kObjectName, "OnPaySuc", again);
    Deliver();
    EXPECT_EQ(player.coin, coins);
    EXPECT_TRUE(PlayerDataStore::Instance().DCommon->isBuyOK);

    std::vector<std::string> notices;
    VorlixSdk::Instance().SetInOutCallback([&](const std::string& t) { notices.push_back(t); });
    engine->engine().SetPaused(true);
    engine->engine().SetPaused(false);
    Deliver();
    EXPECT_EQ(notices, (std::vector<std::string>{"out", "in"}));

    auto calls = Calls();
    for (const char* method : {"login()", "reqRemoteConfig()", R"(showRewardAd("revive"))", R"(showInterstitialAd("win"))"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), method), calls.end()) << method;
    size_t tokenLines = 0;
    for (const auto& r : logs().Records()) {
        EXPECT_EQ(r.text.find("desktop-login-token"), std::string::npos) << r.text;
        EXPECT_EQ(r.text.find("desktop-purchase-token"), std::string::npos) << r.text;
        if (r.text.find("\"token\":\"***\"") != std::string::npos) ++tokenLines;
    }
    EXPECT_GE(tokenLines, 2u);  // the payload lines were written, masked
}

// The executable on channel 11: it plays through the Java side, and plays on neutral answers
// when no JVM can start.
TEST(FlowExecutable, PlaysOnChannel11WithAndWithoutAJvm) {
    const std::string exe = test::LanesplitExecutable();
    const std::string env = "ASAN_OPTIONS=handle_segv=0:intercept_tls_get_addr=0:detect_leaks=0 ";
    const std::string dir = ::testing::TempDir() + "lanesplit_flow_" + std::to_string(getpid());
    const std::string run = exe + " --headless --channel 11 --frames 120 --data-dir " + dir + " > " + dir + ".log 2>&1";
    ASSERT_EQ(std::system((env + run).c_str()), 0);
    auto log = eng::Files::ReadText(dir + ".log").value_or("");
    EXPECT_NE(log.find("Java VM started"), std::string::npos) << log.substr(0, 2000);
    EXPECT_NE(log.find("[QarnGoogleSdk] OnCreate Done!"), std::string::npos);
    EXPECT_EQ(std::system((env + "JAVA_HOME=/nonexistent " + run).c_str()), 0);
    log = eng::Files::ReadText(dir + ".log").value_or("");
    EXPECT_NE(log.find("Java VM not started: cannot load /nonexistent/lib/server/libjvm.so"), std::string::npos) << log.substr(0, 2000);
    // That one line says it all: the channel plays on with neutral answers.
    EXPECT_EQ(log.find("AndroidActivityBridge"), std::string::npos) << log.substr(0, 2000);
    EXPECT_NE(log.find("[QarnGoogleSdk] OnCreate Done!"), std::string::npos);
    std::filesystem::remove_all(dir);
    std::filesystem::remove(dir + ".log");
}

}  // namespace
}  // namespace androidtest
