/*
 * Checks how the two singleton kinds are created, found and forgotten, and how the routine host
 * keeps per-frame work going across scene changes. A plain singleton is built on first use, while
 * a component singleton is either made on demand with its own object or registered by a component
 * already placed in a scene. The dispatcher and routine tests register callbacks, step the engine
 * frame by frame and compare what ran, including when scenes are unloaded or the callback list
 * changes during a frame.
 */
#include "CoreFixture.h"

#include "core/ComponentSingleton.h"
#include "core/RoutineHost.h"
#include "core/Singleton.h"
#include "core/UpdateDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <string>
#include <vector>

namespace {

class Service : public Singleton<Service> {
public:
    // Static, so it keeps its value from test to test in one process. A test that reads it has to
    // zero it first.
    static inline int constructed = 0;

private:
    // The constructor is private, so only the singleton base can build a Service.
    friend class Singleton<Service>;
    Service() { ++constructed; }
};

// Needs no body: the base supplies the instance handling, and the class name becomes the name of
// an object made on demand.
class Manager : public ComponentSingleton<Manager> {};

class SingletonTest : public CoreFixture {
protected:
    // Gathers from every scene, so a stray second instance is found wherever it was created.
    size_t ManagerCount() {
        std::vector<Manager*> found;
        engine.scenes().ForEachScene([&](eng::Scene& s) { s.CollectComponents(found, true); });
        return found.size();
    }
};

TEST_F(SingletonTest, PlainSingletonIsBuiltOnceOnFirstUse) {
    Service::constructed = 0;
    EXPECT_FALSE(Service::HasInstance());
    Service& first = Service::Instance();
    Service& second = Service::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Service::constructed, 1);
}

TEST_F(SingletonTest, InstanceCreatesOneObjectNamedAfterTheClass) {
    // Asking with TryGetInstance must not create anything; only Instance does.
    EXPECT_EQ(Manager::TryGetInstance(), nullptr);
    Manager& made = Manager::Instance();
    EXPECT_EQ(&Manager::Instance(), &made);
    EXPECT_EQ(made.gameObject().name(), "Manager");
    EXPECT_EQ(ManagerCount(), 1u);
}

TEST_F(SingletonTest, PlacedComponentRegistersItselfWithoutASecondObject) {
    eng::GameObject* placed = engine.Create("Placed");
    Manager* component = placed->AddComponent<Manager>();
    EXPECT_EQ(Manager::TryGetInstance(), component);
    EXPECT_EQ(&Manager::Instance(), component);
    // An object of this name would mean that Instance had built its own despite the placed
    // component.
    EXPECT_EQ(eng::GameObject::Find("Manager"), nullptr);
}

TEST_F(SingletonTest, SceneUnloadForgetsTheInstanceAndTheNextUseBuildsAFreshOne) {
    eng::Scene& level = engine.scenes().CreateScene("Level");
    Manager* old = level.CreateObject("Placed")->AddComponent<Manager>();
    ASSERT_EQ(Manager::TryGetInstance(), old);

    engine.scenes().UnloadScene(&level);
    // The old pointer now refers to a destroyed component and must not be used. Forgetting it is
    // what lets the next Instance call build a new one.
    EXPECT_EQ(Manager::TryGetInstance(), nullptr);
    Manager& fresh = Manager::Instance();
    EXPECT_EQ(fresh.gameObject().name(), "Manager");
    EXPECT_EQ(ManagerCount(), 1u);
}

TEST_F(SingletonTest, DestroyingAnUnregisteredComponentAlsoClearsTheInstance) {
    Manager& registered = Manager::Instance();
    // An inactive object never wakes its component, so it never registers.
    eng::GameObject* sleeping = engine.Create("Sleeping");
    sleeping->SetActive(false);
    sleeping->AddComponent<Manager>();
    ASSERT_EQ(Manager::TryGetInstance(), &registered);

    // Destroy is deferred, so a frame has to pass before the result can be checked.
    eng::Destroy(sleeping);
    engine.Step();
    EXPECT_EQ(Manager::TryGetInstance(), nullptr);
    // The first manager is still alive, so its address cannot have been reused: a different
    // address proves that a new one was built.
    EXPECT_NE(&Manager::Instance(), &registered);
}

// Tickers share one list, so the order between them is visible as well as the number of calls.
struct Ticker {
    std::vector<std::string>* calls;
    std::string name;
    void Tick() { calls->push_back(name); }
};

TEST_F(SingletonTest, DispatcherRunsCallbacksEachFrameAndSurvivesSceneLoads) {
    UpdateDispatcher& dispatcher = RoutineHost::Instance().dispatcher();
    EXPECT_EQ(dispatcher.gameObject().name(), "UpdateDispatcher");
    // The persistent scene is the one the unload below spares, which is why the callbacks go on
    // running.
    EXPECT_EQ(dispatcher.gameObject().scene(), &engine.scenes().Persistent());

    std::vector<std::string> calls;
    Ticker a{&calls, "a"}, b{&calls, "b"};
    dispatcher.AddUpdate(&a, &Ticker::Tick);
    dispatcher.AddUpdate(&b, &Ticker::Tick);
    engine.scenes().UnloadAllButPersistent();
    engine.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(SingletonTest, DispatcherRemovesTheLastOccurrenceAndIgnoresAbsentOnes) {
    UpdateDispatcher& dispatcher = RoutineHost::Instance().dispatcher();
    std::vector<std::string> calls;
    Ticker a{&calls, "a"}, b{&calls, "b"}, never{&calls, "never"};
    dispatcher.AddUpdate(&a, &Ticker::Tick);
    dispatcher.AddUpdate(&b, &Ticker::Tick);
    dispatcher.AddUpdate(&a, &Ticker::Tick);

    // Neither an unknown object nor an unknown id may disturb the three entries.
    dispatcher.RemoveUpdate(&never, &Ticker::Tick);
    dispatcher.RemoveUpdate(ListenerId{9999});
    EXPECT_EQ(dispatcher.UpdateCount(), 3u);

    // The list is a, b, a. Taking out the last match leaves a, b; taking out the first would leave
    // b, a.
    dispatcher.RemoveUpdate(&a, &Ticker::Tick);
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SingletonTest, DispatcherChangesDuringACallTakeEffectNextFrame) {
    UpdateDispatcher& dispatcher = RoutineHost::Instance().dispatcher();
    std::vector<std::string> calls;
    // Declared first and assigned afterwards, because the callback captures it by reference to
    // remove itself.
    ListenerId self;
    self = dispatcher.AddUpdate([&] {
        calls.push_back("once");
        dispatcher.RemoveUpdate(self);
        dispatcher.AddUpdate([&] { calls.push_back("late"); });
    });
    ListenerId after = dispatcher.AddUpdate([&] { calls.push_back("after"); });
    // The self-removal does not make the dispatcher skip the next callback, and the one added
    // during this frame stays silent until the following frame.
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "after"}));
    dispatcher.RemoveUpdate(after);
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "after", "late"}));
}

// Counts before it waits, so it reads 1 as soon as it is started and one more for each frame. It
// does not end by itself: it must be stopped, and the counter must outlive it.
eng::Routine CountFrames(int* frames) {
    while (true) {
        ++*frames;
        co_await eng::NextFrame();
    }
}

TEST_F(SingletonTest, RoutinesOnTheHostGoOnAcrossSceneSwitches) {
    int frames = 0;
    eng::RoutineHandle handle = RoutineHost::Instance().StartRoutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1);  // ran up to its first wait at once
    engine.scenes().UnloadAllButPersistent();
    engine.scenes().CreateScene("Next");
    engine.Step(3);
    // One from the start plus three frames, with none lost to the scene switch.
    EXPECT_EQ(frames, 4);
    handle.Stop();
    engine.Step();
    EXPECT_EQ(frames, 4);
}

}  // namespace
