// The network error screen: the reconnect countdown's two panels, the retry button and its
// pop-in while the game stands at time scale 0.

#include "ScreensFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/INetworkRetry.h"
#include "screens/U_NetError.h"

namespace {

// Feeds the network error screen countdown values over the event bus and clicks its real button,
// all with game time stopped. The fixture stops time before opening the screen, so anything that
// moves has to run on unscaled time. CountingRetry takes the place of the real reconnect once a
// test binds it through INetworkRetry, and counts the calls the button passes on.
struct CountingRetry : INetworkRetry {
    int calls = 0;
    void OnNetworkLost() override { ++calls; }
};

class NetErrorTest : public ScreensTest {
protected:
    NetErrorTest() {
        // The game manager stops time before it opens the screen.
        eng::Time::SetTimeScale(0);
        screen = OpenScreen<U_NetError>(te, UILayer::Bot);
    }
    // The binding is static and points at a member of this fixture, so it has to go before the
    // member does.
    ~NetErrorTest() override { INetworkRetry::Unbind(&retry); }

    // The path is relative to the screen, and a child that is not found gives null.
    eng::GameObject* Child(const std::string& path) const {
        eng::Transform* t = screen->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    void Tick(int seconds) { EventBus::Instance().Broadcast(Events::OnReconnectNetWorkTimer, seconds); }

    U_NetError* screen = nullptr;
    CountingRetry retry;
    // Unlike the paths given to Child, this one starts at the canvas.
    const std::string btn = "TeskCanvas/BOTTOM/U_NetError/root/btn1";
};

TEST_F(NetErrorTest, CountdownShowsItsSecondsAndRunningOutShowsTheRetryPanel) {
    ASSERT_NE(screen, nullptr);
    eng::GameObject *state1 = Child("root/state1"), *state2 = Child("root/state2");
    eng::Text* count = Child("root/state2/timecount")->GetComponent<eng::Text>();
    // Before any countdown the retry panel shows.
    EXPECT_TRUE(state1->activeSelf());
    EXPECT_FALSE(state2->activeSelf());
    struct Step {
        int seconds;
        // Zero and negative values both end the countdown. The 5 after the 0 shows that the retry
        // panel gives way again when a new countdown begins, and the text follows the number even
        // at -2.
        bool counting;
    } steps[] = {{5, true}, {3, true}, {1, true}, {0, false}, {5, true}, {-2, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.seconds);
        Tick(s.seconds);
        EXPECT_EQ(state1->activeSelf(), !s.counting);
        EXPECT_EQ(state2->activeSelf(), s.counting);
        EXPECT_EQ(count->text(), std::to_string(s.seconds));
        EXPECT_TRUE(Logged("OnReconnectNetWorkTimer_Event==" + std::to_string(s.seconds)));
    }
}

TEST_F(NetErrorTest, PopsInAtTimeScaleZeroAndRetryCallsTheReconnect) {
    ASSERT_NE(screen, nullptr);
    te.StepTime(0.5f);
    EXPECT_FLOAT_EQ(Child("root")->transform().localScale().x, 1) << "pops in although time stands";
    EXPECT_TRUE(te.Click(btn));
    EXPECT_TRUE(Logged("no reconnect bound")) << "unbound, a retry only logs";
    INetworkRetry::Bind(&retry);
    EXPECT_TRUE(te.Click(btn));
    te.Step();
    EXPECT_TRUE(te.Click(btn)) << "the button stays during a countdown";
    // Three clicks but two calls, because the first came before Bind.
    EXPECT_EQ(retry.calls, 2);
}

TEST_F(NetErrorTest, MissingChildrenAreLoggedAndTheirDisplaysSkipped) {
    struct Case {
        const char* name;
        bool withRoot;
        const char* logged;
    } cases[] = {{"NoRoot", false, "U_NetError: child 'root' missing"},
                 {"EmptyRoot", true, "U_NetError: child 'state2/timecount' missing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* go = te.Create(c.name);
        // Kept inactive until its children are in place, since the screen looks for them when it
        // becomes active. Otherwise the EmptyRoot case would report a missing root.
        go->SetActive(false);
        if (c.withRoot) te.Create("root", &go->transform());
        go->AddComponent<U_NetError>();
        go->SetActive(true);
        EXPECT_TRUE(Logged(c.logged));
    }
    Tick(3);  // the bare screens hear it too, with nothing to show
    Tick(0);
    EXPECT_TRUE(Logged("OnReconnectNetWorkTimer_Event==0"));
}

}  // namespace
