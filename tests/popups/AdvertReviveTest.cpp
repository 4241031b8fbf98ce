// The revive offer's advert through the game's SDK front and a channel whose video answers the
// test delivers by hand: a success while the offer is open revives once; one that comes after the
// countdown ended the offer is dropped.

#include "../platform/PlatformFixture.h"

#include "core/LanguageManager.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "gameplay/run/GameStateData.h"
#include "platform/M_Sdk.h"
#include "screens/U_Resurrection.h"
#include "support/StandInRunCtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {

class VideoChannel : public Vorlix::BaseSdk {
public:
    // The test never constructs the channel itself, so the constructor leaves the instance here
    // for channel() to find.
    static inline VideoChannel* last = nullptr;
    VideoChannel() { last = this; }
    ~VideoChannel() override {
        // The check keeps the pointer to a newer channel when an older one is destroyed after it.
        if (last == this) last = nullptr;
    }
    void OnCreate() override {}
    void InitSdk(Vorlix::Action success, Vorlix::Action) override {
        if (success) success();
    }
    void Login(Vorlix::Action success, Vorlix::Action) override {
        if (success) success();
    }
    bool HasVideo() override { return true; }
    void ShowVideo(const std::string&, Vorlix::Action success, Vorlix::Action fail) override {
        ++shown;
        // A further video replaces both callbacks, so videoSuccess and videoFail belong to the
        // latest ShowVideo call.
        videoSuccess = std::move(success);
        videoFail = std::move(fail);
    }
    int shown = 0;
    Vorlix::Action videoSuccess, videoFail;
};

class AdvertReviveTest : public platformtest::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // Registration and selection must come before Instance(): the assertion below needs a
        // VideoChannel to exist once that call returns.
        RegisterGoogleChannel<VideoChannel>();
        UseChannel(Vorlix::AppChannel::GooglePlay);
        Vorlix::VorlixSdk::Instance();
        ASSERT_NE(VideoChannel::last, nullptr);
        PlayerDataStore::Instance().LoadAll();
        LanguageManager::Instance().Init("US");
        Trel_GM::Instance();
        M_Sdk::Instance();
        // No pause between videos, so every tap may start one.
        RemoteConfigManager::Instance().configs.adReward = {1, 0};
        GameStateData::ResetRun();
        GameStateData::gameMode = GameMode::Endless;
        engine->Create("SceneGameCtrol")->AddComponent<test::StandInRunCtrl>();
    }
    void TearDown() override {
        GameStateData::ResetRun();
        GameStateData::gameMode = GameMode::Career;
        eng::Time::SetTimeScale(1);
        PlatformFixture::TearDown();
    }

    // Returns null when the offer has not appeared within the wait, so callers assert on the
    // result. The extra half second comes off the offer's countdown.
    U_Resurrection* OpenOffer() {
        UIManager::Instance().Open(U_Resurrection::UIAddress, int(UILayer::Top), {}, {}, {});
        engine->StepUntil([] { return UIManager::Instance().Get<U_Resurrection>() != nullptr; }, 60);
        engine->StepTime(0.5f);
        return UIManager::Instance().Get<U_Resurrection>();
    }
    int Logged(const std::string& part) {
        int n = 0;
        // Adds 0 or 1 per record, so a record that holds the text twice still counts once.
        for (const eng::LogRecord& r : logs().Records()) n += r.text.find(part) != std::string::npos;
        return n;
    }
    VideoChannel& channel() { return *VideoChannel::last; }
};

TEST_F(AdvertReviveTest, AWatchedAdvertRevivesOnceAndALateOneIsDropped) {
    U_Resurrection* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(engine->Click("TeskCanvas/TOP/U_Resurrection/root/rightBG/yesAdBtn"));
    ASSERT_EQ(channel().shown, 1);
    // The offer waits for the answer with its countdown running.
    engine->StepTime(1);
    EXPECT_NE(UIManager::Instance().Get<U_Resurrection>(), nullptr);
    // The countdown starts at 10; the half second in OpenOffer and the second stepped here leave
    // about 8.5.
    EXPECT_LT(offer->remainingSeconds, 9.0f);
    channel().videoSuccess();
    engine->Step(2);
    EXPECT_EQ(Logged("Resurrection true"), 1);
    EXPECT_EQ(GameStateData::usedLifeCount, 1);
    EXPECT_EQ(UIManager::Instance().Get<U_Resurrection>(), nullptr);

    // Next offer: the video is still playing when the countdown runs out.
    offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(engine->Click("TeskCanvas/TOP/U_Resurrection/root/rightBG/yesAdBtn"));
    ASSERT_EQ(channel().shown, 2);
    // About 9.5 seconds are left after OpenOffer, so 10 more pass zero while the video is
    // unanswered.
    engine->StepTime(10);
    EXPECT_EQ(Logged("Resurrection false"), 1);
    EXPECT_EQ(UIManager::Instance().Get<U_Resurrection>(), nullptr);
    channel().videoSuccess();
    engine->Step(2);
    // The log is not cleared between the offers, so a total still at 1 is the first revive alone
    // and the late answer added nothing.
    EXPECT_EQ(Logged("Resurrection true"), 1);
    EXPECT_EQ(GameStateData::usedLifeCount, 1);
}

TEST_F(AdvertReviveTest, AFailedAdvertLeavesTheOfferToItsCountdown) {
    U_Resurrection* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(engine->Click("TeskCanvas/TOP/U_Resurrection/root/rightBG/yesAdBtn"));
    channel().videoFail();
    engine->Step(2);
    EXPECT_TRUE(offer->counting);
    // A zero sum means the controller got neither answer: the failure does not decline the offer,
    // the countdown does that below.
    EXPECT_EQ(Logged("Resurrection true") + Logged("Resurrection false"), 0);
    engine->StepTime(10);
    EXPECT_EQ(Logged("Resurrection false"), 1);
    EXPECT_EQ(Logged("Resurrection true"), 0);
}

}  // namespace
