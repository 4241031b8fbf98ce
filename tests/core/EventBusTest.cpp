/*
 * Pins down how the event bus adds, dispatches and removes listeners, using real events and small
 * recording handlers. Most tests subscribe handlers that append to a vector or bump a counter,
 * broadcast, then compare the recorded order or count with the expected one. The harder cases
 * change the listener list, destroy listener owners or broadcast again from inside a handler, to
 * show which listeners a running dispatch still reaches. The log is cleared before the steps whose
 * log output is judged.
 */
#include "CoreFixture.h"

#include "core/EventBus.h"
#include "core/EventNames.h"

#include <string>
#include <vector>

namespace {

class EventBusTest : public CoreFixture {
protected:
    // Bound after the base fixture has built its engine, so it refers to the bus made for this
    // test and not to one dropped with an earlier engine.
    EventBus& bus = EventBus::Instance();
    std::vector<std::string> calls;
    // The tag is captured by value because the handler runs long after this call has returned.
    auto Record(std::string tag) {
        return [this, tag] { calls.push_back(tag); };
    }
};

// Subscribes while enabled and drops everything it owns on the bus when disabled, so the values in
// its list show which broadcasts fell inside an enabled period.
class ComboView : public eng::Component {
public:
    std::vector<int> seen;
    void OnEnable() override { EventBus::Instance().AddListener(Events::ComboOvertakeTxt, this, &ComboView::OnCombo); }
    void OnDisable() override { EventBus::Instance().RemoveListeners(this); }
    void OnCombo(int combo) { seen.push_back(combo); }
};

class Probe : public eng::Component {
public:
    // Points at a counter in the test, because the probe is destroyed before the count is checked.
    // It must be set before a tip arrives, since the handler dereferences it without a check.
    int* hits = nullptr;
    void OnTip(int) { ++*hits; }
};

// A plain struct, not an engine object. The bus has to recognise its handler for removal by the
// pair of object and method alone.
struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
};

TEST_F(EventBusTest, BroadcastWithoutListenersDoesNothingAndLogsNothing) {
    engine.logs().Clear();
    bus.Broadcast(Events::HandleGameOver);
    bus.Broadcast(Events::GameTimerCount, 3.0f);
    // Broadcasting an event that has no listeners must not create an entry for it.
    EXPECT_FALSE(bus.HasEntry(Events::HandleGameOver));
    EXPECT_TRUE(engine.logs().Records().empty());
}

TEST_F(EventBusTest, ListenersRunInTheOrderAdded) {
    bus.AddListener(Events::OnGameCtrl, Record("first"));
    bus.AddListener(Events::OnGameCtrl, Record("second"));
    bus.AddListener(Events::OnGameCtrl, Record("third"));
    bus.Broadcast(Events::OnGameCtrl);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(EventBusTest, SameHandlerTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Counter counter;
    bus.AddListener(Events::ResetGame, &counter, &Counter::Hit);
    bus.AddListener(Events::ResetGame, &counter, &Counter::Hit);
    bus.Broadcast(Events::ResetGame);
    EXPECT_EQ(counter.calls, 2);

    // Two additions are two listeners. One removal takes away one of them, so the next broadcast
    // raises the count from 2 to 3, not to 4.
    bus.RemoveListener(Events::ResetGame, &counter, &Counter::Hit);
    bus.Broadcast(Events::ResetGame);
    EXPECT_EQ(counter.calls, 3);

    bus.RemoveListener(Events::ResetGame, &counter, &Counter::Hit);
    bus.Broadcast(Events::ResetGame);
    EXPECT_EQ(counter.calls, 3);
    EXPECT_TRUE(bus.HasEntry(Events::ResetGame));  // the emptied entry stays
    EXPECT_EQ(bus.ListenerCount(Events::ResetGame), 0u);
}

TEST_F(EventBusTest, RemovalByIdRemovesExactlyThatListener) {
    ListenerId first = bus.AddListener(Events::TaoTuoTips, Record("a"));
    bus.AddListener(Events::TaoTuoTips, Record("b"));
    bus.RemoveListener(Events::TaoTuoTips, first);
    bus.RemoveListener(Events::TaoTuoTips, first);  // a second time finds nothing
    bus.RemoveListener(Events::Txt1CrashTween, first);  // a name without an entry
    bus.Broadcast(Events::TaoTuoTips);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(EventBusTest, ArgumentsArriveWithTheirTypes) {
    std::vector<std::string> seen;
    bus.AddListener(Events::UpdateAsset, [&](float coins, bool animate, int kind) {
        seen.push_back(std::to_string(int(coins)) + (animate ? "+" : "-") + std::to_string(kind));
    });
    bus.AddListener(Events::GameScore, [&](const std::string& text) { seen.push_back(text); });
    // Gives "tf" only for true then false, so swapped or lost arguments would show up as "?".
    bus.AddListener(Events::ShowPoliceProgress, [&](bool a, bool b) { seen.push_back(a && !b ? "tf" : "?"); });

    bus.Broadcast(Events::UpdateAsset, 120.0f, true, 2);
    bus.Broadcast(Events::GameScore, "1,200");                   // a literal travels as std::string
    bus.Broadcast(Events::GameScore, std::string_view("1,300"));
    // A bare 5.0 would be deduced as double, which is not the float this event was registered
    // with.
    bus.Broadcast<float, bool, int>(Events::UpdateAsset, 5.0, false, 1);  // explicit types convert
    bus.Broadcast(Events::ShowPoliceProgress, true, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"120+2", "1,200", "1,300", "5-1", "tf"}));
}

TEST_F(EventBusTest, MismatchedTypesAreLoggedAndDropped) {
    int got = 0;
    // The first listener fixes the event's signature as (int); the cases below are judged against
    // it.
    bus.AddListener(Events::ObsTips, [&](int tip) { got = tip; });
    engine.logs().Clear();

    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // Nothing is converted on the way: 2.5f must not arrive as 2, nor "3" as 3.
    const Case cases[] = {
        {"float for int", [&] { bus.Broadcast(Events::ObsTips, 2.5f); }},
        {"no argument", [&] { bus.Broadcast(Events::ObsTips); }},
        {"two arguments", [&] { bus.Broadcast(Events::ObsTips, 1, 2); }},
        {"text for int", [&] { bus.Broadcast(Events::ObsTips, "3"); }},
    };
    for (const Case& c : cases) {
        engine.logs().Clear();
        c.act();
        EXPECT_EQ(got, 0) << c.what;
        EXPECT_TRUE(engine.logs().Contains(eng::LogLevel::Error, "ObsTips_Event")) << c.what;
    }

    engine.logs().Clear();
    // A listener with another signature is refused with an id that tests false, and the error
    // names both signatures.
    ListenerId wrong = bus.AddListener(Events::ObsTips, [&](float) { got = -1; });
    EXPECT_FALSE(wrong);
    EXPECT_TRUE(engine.logs().Contains(eng::LogLevel::Error, "(float)"));
    EXPECT_TRUE(engine.logs().Contains(eng::LogLevel::Error, "(int)"));

    // The refusals above must leave the original listener working: it gets 7, and the count of 1
    // shows the float handler was not added.
    bus.Broadcast(Events::ObsTips, 7);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(bus.ListenerCount(Events::ObsTips), 1u);
}

TEST_F(EventBusTest, DisabledListenerMissesEventsRaisedWhileDisabled) {
    eng::GameObject* object = engine.Create("Hud");
    ComboView* view = object->AddComponent<ComboView>();
    bus.Broadcast(Events::ComboOvertakeTxt, 1);
    // Disabling unsubscribes at once, and value 2 is not kept for later, so enabling again yields
    // only 3.
    view->SetEnabled(false);
    bus.Broadcast(Events::ComboOvertakeTxt, 2);
    view->SetEnabled(true);
    bus.Broadcast(Events::ComboOvertakeTxt, 3);
    EXPECT_EQ(view->seen, (std::vector<int>{1, 3}));
}

TEST_F(EventBusTest, ChangesDuringABroadcastTakeEffectFromTheNextOne) {
    // Declared before the first handler, which captures it by reference and reads it during the
    // broadcast, when the id has been filled in below.
    ListenerId second;
    bus.AddListener(Events::HornPressed, [&] {
        calls.push_back("first");
        bus.RemoveListener(Events::HornPressed, second);
        bus.AddListener(Events::HornPressed, Record("added"));
    });
    second = bus.AddListener(Events::HornPressed, Record("second"));

    bus.Broadcast(Events::HornPressed);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // The first handler runs again here and adds another "added", which must also wait. Only the
    // one from the previous broadcast is heard.
    bus.Broadcast(Events::HornPressed);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventBusTest, HandlerMayRemoveItselfOrClearTheBus) {
    ListenerId self;
    self = bus.AddListener(Events::WheeliePressed, [&] {
        calls.push_back("self");
        bus.RemoveListener(Events::WheeliePressed, self);
    });
    bus.AddListener(Events::WheeliePressed, [&] {
        calls.push_back("clear");
        bus.Clear();
    });
    bus.AddListener(Events::WheeliePressed, Record("last"));

    // All three still run although the second clears the bus. Unlike removing listeners one by
    // one, clearing drops the entry too.
    bus.Broadcast(Events::WheeliePressed);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "clear", "last"}));
    EXPECT_FALSE(bus.HasEntry(Events::WheeliePressed));
}

TEST_F(EventBusTest, ListenerWhoseOwnerWasDestroyedDuringDispatchIsSkipped) {
    eng::GameObject* sender = engine.Create("Sender");
    Probe* probe = engine.Create("Probe")->AddComponent<Probe>();
    int probeHits = 0;
    probe->hits = &probeHits;
    int senderHits = 0;
    // Fetched now and captured by value, so the handler need not go through the probe to find its
    // object.
    eng::GameObject* probeObject = &probe->gameObject();
    // The first handler tears down the sender and the probe, whose handler is still in this dispatch.
    bus.AddListener(Events::ObsTips, sender, [&, sender, probeObject](int) {
        ++senderHits;
        eng::DestroyImmediate(sender);
        eng::DestroyImmediate(probeObject);
    });
    bus.AddListener(Events::ObsTips, probe, &Probe::OnTip);
    // The sender's handler destroys both owners, so the probe's handler is skipped though it was
    // already due. The next broadcast finds neither, which keeps the counts at 1 and 0.
    bus.Broadcast(Events::ObsTips, 5);
    bus.Broadcast(Events::ObsTips, 6);
    EXPECT_EQ(senderHits, 1);
    EXPECT_EQ(probeHits, 0);
}

TEST_F(EventBusTest, NestedBroadcastsRunToCompletionFirst) {
    bus.AddListener(Events::ProgressComplete, [&] {
        calls.push_back("outer-1");
        // Dispatched on the spot, not queued, so "inner" lands before "outer-2".
        bus.Broadcast(Events::ProgressLoadingTxt, std::string("inner"));
    });
    bus.AddListener(Events::ProgressComplete, Record("outer-2"));
    bus.AddListener(Events::ProgressLoadingTxt, [&](const std::string& text) { calls.push_back(text); });
    bus.Broadcast(Events::ProgressComplete);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer-1", "inner", "outer-2"}));
}

}  // namespace
