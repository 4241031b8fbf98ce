// The loading screen's simulated progress, its finish with the first control mode, and the splash
// view's bar, on the real templates.

#include "ScreensFixture.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/U_Loading.h"
#include "screens/U_ProgressBar.h"
#include "screens/U_Splash.h"

namespace {

// Plays the loading sequence by broadcasting the events the screen listens to.
// LoadingConnectingStartServer starts the creep, ProgressComplete lets the bar fill, and the
// screen then announces OnGameReadyCompleted and hides itself. The loading bar moves by a fixed
// amount per step, so those tests count steps; the splash bar glides over time, so its test waits
// in seconds. The yk_loading flag, remote configs and steering type are shared state, which the
// tests set before the step that reads them.
class LoadingTest : public ScreensTest {
protected:
    LoadingTest() {
        te.RecordEvent<>(Events::OnGameCtrl);
        te.RecordEvent<>(Events::OnGameReadyCompleted);
        loading = OpenScreen<U_Loading>(te, UILayer::Bot);
    }

    void Broadcast(const char* event) { EventBus::Instance().Broadcast(event); }
    // What the slider displays, as opposed to loading->value, the screen's own figure. It follows
    // the bar unchecked, so it suits the shipped screen and not the bare one.
    float Shown() const { return loading->bar->progress->value(); }
    std::string Caption() const { return std::string(loading->bar->txt1->text()); }
    // Looks at the last event alone, because OnGameCtrl may come before it. Events must be cleared
    // before another round, or an old finish would still count.
    bool Finished() const { return !te.events().empty() && te.events().back() == "OnGameReadyCompleted_Event()"; }

    U_Loading* loading = nullptr;
};

TEST_F(LoadingTest, CreepsByTheRemoteStateAndHoldsBelowTheEndUntilCompletion) {
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->bar.Get(), nullptr);
    EXPECT_FLOAT_EQ(Shown(), 0);
    RemoteConfigManager::yk_loading = true;
    Broadcast(Events::LoadingConnectingStartServer);  // the first step runs at once
    EXPECT_EQ(Caption(), LanguageManager::Instance().GetText("txt5"));
    // The broadcast has already made one step, so nine more make ten. The ten at the slower creep
    // rate are then added on top.
    te.Step(9);
    EXPECT_NEAR(loading->value, 10 * U_Loading::kRemoteStep, 1e-5);
    RemoteConfigManager::yk_loading = false;
    te.Step(10);
    EXPECT_NEAR(loading->value, 10 * U_Loading::kRemoteStep + 10 * U_Loading::kCreepStep, 1e-5);
    EXPECT_NEAR(Shown(), loading->value, 1e-6);
    // Far more steps than the creep needs, to show that it stops at 0.9 and neither finishes nor
    // hides without a completion.
    te.Step(400);
    EXPECT_FLOAT_EQ(loading->value, 0.9f);
    EXPECT_TRUE(te.events().empty());
    EXPECT_TRUE(loading->gameObject().activeSelf());
}

TEST_F(LoadingTest, CompletionAtPointThreeFillsInTwelveStepsAndFinishesOnTheNext) {
    Broadcast(Events::LoadingConnectingStartServer);
    loading->value = 0.3f;
    Broadcast(Events::ProgressComplete);
    // 0.7 is left to fill. Eleven fill steps fall just short of it and the twelfth reaches 1,
    // where the value is capped.
    te.Step(11);
    EXPECT_NEAR(loading->value, 0.3f + 11 * U_Loading::kFillStep, 1e-5);
    EXPECT_EQ(Caption(), LanguageManager::Instance().GetText("txt4"));
    te.Step();
    EXPECT_FLOAT_EQ(loading->value, 1);
    EXPECT_FALSE(Finished());
    // The finish takes a step of its own, so the full bar stands for one step before the screen
    // hides.
    te.Step();
    EXPECT_TRUE(Finished());
    EXPECT_FALSE(loading->gameObject().activeSelf()) << "hidden";
    EXPECT_EQ(UIManager::Instance().Get<U_Loading>(), loading) << "not destroyed";
}

TEST_F(LoadingTest, RemoteStillLoadingKeepsAFullBarWaitingThenFinishesOnTheNextStep) {
    Broadcast(Events::LoadingConnectingStartServer);
    // So close to the end that one fill step fills the bar. The remaining steps are spent waiting
    // on yk_loading alone.
    loading->value = 0.995f;
    RemoteConfigManager::yk_loading = true;
    Broadcast(Events::ProgressComplete);
    te.Step(20);
    EXPECT_FLOAT_EQ(loading->value, 1);
    EXPECT_FALSE(Finished());
    RemoteConfigManager::yk_loading = false;
    te.Step();
    EXPECT_TRUE(Finished());
}

TEST_F(LoadingTest, CompletionBeforeTheStartIsClearedAndASecondOneIsAwaited) {
    Broadcast(Events::ProgressComplete);
    Broadcast(Events::LoadingConnectingStartServer);
    // Starting resets the flag, so a completion that came earlier is lost and the bar waits at
    // 0.9.
    EXPECT_FALSE(loading->complete);
    te.Step(300);
    EXPECT_FLOAT_EQ(loading->value, 0.9f);
    EXPECT_FALSE(Finished());
    Broadcast(Events::ProgressComplete);
    // Two fill steps cover the last 0.1 and the third step finishes.
    te.Step(3);
    EXPECT_TRUE(Finished());
}

TEST_F(LoadingTest, FinishAppliesTheRemoteControlModeOnlyToANewPlayer) {
    struct Case {
        bool firstControlSet;
        int controlMode;
        SteeringType before, after;
        // Mode 0 gives Buttons, 1 gives Tilt, and 2 changes nothing and leaves the player marked
        // as new. The last two rows show that a choice already made wins over the remote value.
        bool applied;
    } cases[] = {
        {false, 0, SteeringType::Tilt, SteeringType::Buttons, true},
        {false, 1, SteeringType::Buttons, SteeringType::Tilt, true},
        {false, 2, SteeringType::Tilt, SteeringType::Tilt, false},
        {true, 1, SteeringType::Buttons, SteeringType::Buttons, false},
        {true, 0, SteeringType::Tilt, SteeringType::Tilt, false},
    };
    D_Common& common = *PlayerDataStore::Instance().DCommon;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "firstControlSet " << c.firstControlSet << ", rc_controlmode " << c.controlMode);
        te.ClearEvents();
        common.firstControlSet = c.firstControlSet;
        RemoteConfigManager::Instance().configs.rc_controlmode = c.controlMode;
        ControlSettings::SetSteeringType(c.before);
        loading = OpenScreen<U_Loading>(te, UILayer::Bot);
        ASSERT_NE(loading, nullptr);
        Broadcast(Events::LoadingConnectingStartServer);
        Broadcast(Events::ProgressComplete);
        // Twelve steps fill 0.7, so even an empty bar needs fewer than twenty, the finish
        // included.
        te.Step(40);
        EXPECT_EQ(ControlSettings::steeringType(), c.after);
        EXPECT_EQ(common.firstControlSet, c.firstControlSet || c.applied);
        std::vector<std::string> expected;
        // The control event has to come before the ready event, and the comparison below checks
        // that order too.
        if (c.applied) expected.push_back("OnGameCtrl_Event()");
        expected.push_back("OnGameReadyCompleted_Event()");
        EXPECT_EQ(te.events(), expected);
    }
}

TEST_F(LoadingTest, WithoutItsBarTheScreenLogsOnceAndStillFinishes) {
    eng::GameObject* go = te.Create("U_LoadingBare");
    auto* bare = go->AddComponent<U_Loading>();
    EXPECT_TRUE(Logged("U_Loading: child 'LProgressBar'"));
    // Only this screen hears the events: the shipped one is hidden.
    loading->gameObject().SetActive(false);
    Broadcast(Events::LoadingConnectingStartServer);
    Broadcast(Events::ProgressComplete);
    te.Step(40);
    EXPECT_TRUE(Finished());
    EXPECT_FALSE(bare->gameObject().activeSelf());
}

class SplashTest : public ScreensTest {
protected:
    // Instantiates the view directly, without going through OpenScreen. If the template is missing
    // splash stays null, so the test asserts it before calling Shown, which does not check.
    SplashTest() {
        eng::GameObject* go = AssetLoader::Instance().Instantiate("view2d/U_Splash");
        splash = go ? go->GetComponent<U_Splash>() : nullptr;
    }
    float Shown() const { return splash->progressBar->progress->value(); }
    U_Splash* splash = nullptr;
};

TEST_F(SplashTest, FollowsProgressAndTextAndCompletionAlwaysFillsTheBar) {
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->progressBar.Get(), nullptr);
    EventBus& bus = EventBus::Instance();
    bus.Broadcast(Events::ProgressUpdate, 0.4f);
    te.Step(2);
    EXPECT_GT(Shown(), 0.0f);
    EXPECT_LT(Shown(), 0.4f) << "moves over 0.15 s";
    // Longer than the 0.15 s move, so the bar has arrived.
    te.StepTime(0.25f);
    EXPECT_FLOAT_EQ(Shown(), 0.4f);
    bus.Broadcast(Events::ProgressLoadingTxt, std::string("Loading game data..."));
    EXPECT_EQ(splash->progressBar->txt1->text(), "Loading game data...");
    // Completion wins over a later-started move and over an out-of-range value before it.
    bus.Broadcast(Events::ProgressUpdate, 7.0f);
    bus.Broadcast(Events::ProgressUpdate, 0.7f);
    bus.Broadcast(Events::ProgressComplete);
    te.StepTime(0.25f);
    EXPECT_FLOAT_EQ(Shown(), 1);
    // Clamped to 0. It also shows that a completion does not lock the bar against later updates.
    bus.Broadcast(Events::ProgressUpdate, -3.0f);
    te.StepTime(0.25f);
    EXPECT_FLOAT_EQ(Shown(), 0);
    // Disabled, it stops listening.
    splash->SetEnabled(false);
    // While listening, the bar would go to 1 here, so staying at 0 proves that the view no longer
    // hears the bus.
    bus.Broadcast(Events::ProgressComplete);
    te.StepTime(0.25f);
    EXPECT_FLOAT_EQ(Shown(), 0);
}

}  // namespace
