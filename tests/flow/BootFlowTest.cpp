// From the first scene on: the splash, the start-up steps, the first start's run in the test
// group's mode, a later start's menu scene, the network error pause, focus and background.

#include "FlowFixture.h"

#include "core/EventBus.h"
#include "core/LanguageManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "screens/U_Splash.h"

namespace flowtest {
namespace {

class BootFlowTest : public FlowFixture {};

// The very first start: splash, loading screen at full progress with "txt5", and the game scene
// in the stored group's mode; the menu scene never loads.
TEST_F(BootFlowTest, FirstStartRunsTheFirstRunInTheGroupsMode) {
    struct Case {
        const char* channel;
        int group;  // 0: the default channel, which answers no configuration (group 2 stays)
        GameMode mode;
        bool runs;  // the boss fight is not part of this build: a boss run loads and stops there
    };
    for (const Case& c : {Case{"default", 0, GameMode::TimeTrial, true}, Case{"scripted", 1, GameMode::Career, true},
                          Case{"scripted", 3, GameMode::Boss, false}}) {
        SCOPED_TRACE(std::string(c.channel) + " group " + std::to_string(c.group));
        TearDown();
        SetUp();
        if (c.group) UseScriptedChannel(c.group);
        Boot();
        ASSERT_NE(eng::GameObject::Find("U_Splash"), nullptr);
        EXPECT_NE(eng::GameObject::Find("U_Splash")->GetComponent<U_Splash>(), nullptr);
        ASSERT_TRUE(engine->StepUntil([] { return UIManager::Instance().IsRegistered("U_Loading"); }, 600));
        const std::string loadingText = LanguageManager::Instance().GetText("txt5");
        EXPECT_TRUE(Recorded("progressUpdate_Event(1)"));
        EXPECT_TRUE(Recorded("progressLoadingTxt_Event(" + loadingText + ")"));
        EXPECT_FALSE(PlayerDataStore::Instance().DCommon->first_game);
        EXPECT_NE(eng::Preferences::Current().GetString("COMMON").find("\"first_game\":false"), std::string::npos);
        EXPECT_FALSE(PlayerDataStore::Instance().DNoviceGuide->step1);

        if (c.runs) {
            ASSERT_TRUE(StepUntilRunBegins());
            EXPECT_TRUE(Recorded("GameReadyCompleted(false)"));
        } else {
            ASSERT_TRUE(engine->StepUntil([this] { return Recorded("progressComplete_Event()"); }, 60 * 10));
        }
        EXPECT_EQ(Trel_GM::Instance().SceneCode(), 5);
        EXPECT_EQ(GameStateData::gameMode, c.mode);
        EXPECT_TRUE(SceneLoaded("Game"));
        EXPECT_FALSE(SceneLoaded("Main"));
        EXPECT_FALSE(SceneLoaded("Boot"));
        EXPECT_TRUE(Trel_GM::firstGame || Trel_GM::SceneInt == 1);
        // The HUD heard the run begin, and the loading screen let it start.
        int connecting = IndexOf("LoadingConnectingStartServer()");
        ASSERT_GE(connecting, 0);
        EXPECT_GT(IndexOf("progressComplete_Event()"), connecting);
        EXPECT_TRUE(AskedFor("U_Gameplay"));
        // Kept across the scene loads: the root, the manager under it, its frame-rate meter.
        ASSERT_NE(GameStarter::Tr.Get(), nullptr);
        EXPECT_EQ(Trel_GM::Instance().transform().parent(), GameStarter::Tr.Get());
        EXPECT_NE(Trel_GM::Instance().analysis.Get(), nullptr);
    }
}

// A later start: the menu scene loads held while the configuration loads, the progress creeps,
// and the menus are asked for; once the answer is in, the bar climbs and the scene goes in.
TEST_F(BootFlowTest, LaterStartCreepsWhileTheConfigurationLoadsThenActivatesTheMenuScene) {
    UseScriptedChannel(1, 0, /*holdRemote=*/true);
    SaveLaterStart();
    Boot();
    ASSERT_TRUE(engine->StepUntil([this] { return Recorded("progressUpdate_Event(0)"); }, 600));
    EXPECT_TRUE(PlayerDataStore::Instance().DNoviceGuide->step1);
    std::vector<float> shown;
    EventBus::Instance().AddListener(Events::ProgressUpdate, [&shown](float p) { shown.push_back(p); });
    engine->StepTime(2.0f, 0.02f);
    // 0.001 per 0.02 s while the configuration loads, even with the scene read.
    ASSERT_GE(shown.size(), 95u);
    for (size_t i = 1; i < shown.size(); ++i) ASSERT_NEAR(shown[i] - shown[i - 1], 0.001f, 1e-5f) << i;
    EXPECT_FALSE(SceneLoaded("Main"));
    EXPECT_TRUE(SceneLoaded("Boot"));
    EXPECT_TRUE(AskedFor("U_TopBar"));
    EXPECT_TRUE(AskedFor("U_Main"));

    channel().AnswerRemote();
    const std::string readyText = LanguageManager::Instance().GetText("txt4");
    ASSERT_TRUE(engine->StepUntil([this] { return SceneLoaded("Main"); }, 600));
    EXPECT_TRUE(Recorded("progressLoadingTxt_Event(" + readyText + ")"));
    EXPECT_FALSE(SceneLoaded("Boot"));
    EXPECT_FALSE(SceneLoaded("Game"));
    EXPECT_EQ(Trel_GM::Instance().SceneCode(), 0);
}

// Network gone: time stops and the error screen opens; a retry counts 5 down to 0 in real time
// and the screen stays; with the network back the next retry closes it at the first tick.
TEST_F(BootFlowTest, NetworkLossStopsTimeAndRetryCountsDownUntilItIsBack) {
    UseScriptedChannel(1);
    Boot();
    ASSERT_TRUE(StepUntilRunBegins());
    Trel_GM& gm = Trel_GM::Instance();
    EXPECT_TRUE(gm.CheckNetwork());
    channel().online = false;
    EXPECT_FALSE(gm.CheckNetwork());
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    ASSERT_TRUE(engine->StepUntil([] { return UIManager::Instance().IsRegistered("U_NetError"); }, 120));

    engine->ClearEvents();
    ASSERT_TRUE(engine->Click("TeskCanvas/BOTTOM/U_NetError/root/btn1"));
    engine->StepTime(6.0f);
    std::vector<std::string> countdown;
    for (const std::string& line : engine->events())
        if (line.starts_with("OnReconnectNetWorkTimer_Event")) countdown.push_back(line);
    EXPECT_EQ(countdown, (std::vector<std::string>{"OnReconnectNetWorkTimer_Event(5)", "OnReconnectNetWorkTimer_Event(4)",
                                                   "OnReconnectNetWorkTimer_Event(3)", "OnReconnectNetWorkTimer_Event(2)",
                                                   "OnReconnectNetWorkTimer_Event(1)", "OnReconnectNetWorkTimer_Event(0)"}));
    EXPECT_TRUE(UIManager::Instance().IsRegistered("U_NetError"));
    EXPECT_EQ(eng::Time::TimeScale(), 0);

    channel().online = true;
    engine->ClearEvents();
    ASSERT_TRUE(engine->Click("TeskCanvas/BOTTOM/U_NetError/root/btn1"));
    engine->StepTime(1.1f);
    EXPECT_TRUE(Recorded("OnReconnectNetWorkTimer_Event(4)"));
    EXPECT_FALSE(Recorded("OnReconnectNetWorkTimer_Event(3)"));
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    engine->StepTime(1.0f);
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_NetError"));
}

// A failed sign-in is tried again after 2, 4 and 8 s of real time; then play goes on unsigned.
TEST_F(BootFlowTest, FailedSignInIsRetriedThenPlayGoesOnUnsigned) {
    UseScriptedChannel(1, /*loginFailures=*/10);
    Boot();
    ASSERT_NE(ScriptedChannel::last, nullptr);
    const double start = channel().loginTimes.at(0);
    engine->StepTime(15.0f);
    const std::vector<double>& times = channel().loginTimes;
    ASSERT_EQ(times.size(), 4u);
    const double waits[] = {2, 4, 8};
    double at = start;
    for (int i = 0; i < 3; ++i) {
        at += waits[i];
        EXPECT_NEAR(times[size_t(i) + 1], at, 0.05) << "retry " << i + 1;
    }
    EXPECT_TRUE(Logged("playing on without it"));
    EXPECT_TRUE(StepUntilRunBegins());
}

// Focus: losing it writes PLAYER and COMMON; regaining it after another app's reward toasts once.
// The background callback opens nothing while time stands still, and the pause over a run.
TEST_F(BootFlowTest, FocusSavesAndTheBackgroundCallbackPausesTheRun) {
    UseScriptedChannel(1);
    Boot();
    ASSERT_TRUE(StepUntilRunBegins());
    PlayerDataStore& store = PlayerDataStore::Instance();
    store.DPlayer->coin = 4321;
    store.DCommon->isBuyOK = true;
    engine->engine().SetFocus(false);
    EXPECT_NE(eng::Preferences::Current().GetString("PLAYER").find("4321"), std::string::npos);
    EXPECT_NE(eng::Preferences::Current().GetString("COMMON").find("\"isBuyOK\":true"), std::string::npos);

    Trel_GM::isJumpApp = true;
    engine->engine().SetFocus(true);
    EXPECT_FALSE(Trel_GM::isJumpApp);

    ASSERT_TRUE(channel().inOut);
    eng::Time::SetTimeScale(0);
    channel().inOut("in");
    EXPECT_FALSE(Logged("ApplicationFocusListen===in"));
    eng::Time::SetTimeScale(1);
    Trel_GM::SceneInt = 1;
    channel().inOut("out");
    EXPECT_TRUE(Logged("ApplicationFocusListen===out"));
    engine->Step(30);
    EXPECT_TRUE(AskedFor("U_Pause"));
    EXPECT_FALSE(AskedFor("U_Setting"));
}

// A minimised window steps no game time once the game manager runs.
TEST_F(BootFlowTest, TheBackgroundStepsNoGameTime) {
    Boot();
    engine->Step(3);
    EXPECT_FALSE(engine->engine().RunInBackground());
    const double before = eng::Time::TimeSinceStart();
    engine->engine().SetPaused(true);
    engine->StepTime(1.0f);
    EXPECT_EQ(eng::Time::TimeSinceStart(), before);
    engine->engine().SetPaused(false);
    engine->Step(3);
    EXPECT_GT(eng::Time::TimeSinceStart(), before);
}

}  // namespace
}  // namespace flowtest
