/*
 * Checks the scene layer by stepping a small engine and comparing the callbacks that objects
 * receive, the order of their transforms and what references say after destruction. Probe
 * components write each callback to the fixture's list through a global pointer, and Take empties
 * that list so a check sees just the calls since the last one. Destroy works at the end of a frame
 * and DestroyImmediate at once, so many tests depend on where Step stands between an action and
 * its check. Time scale and the current scene are engine state that tests change as they go.
 */
#include "support/TestEngine.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

// Points at the running fixture's list. It has to be null before the fixture is destroyed: its
// list goes before its engine, and probes still alive would otherwise write to a dead vector while
// the engine shuts down.
std::vector<std::string>* g_calls = nullptr;

// Records every call it gets, tagged with its object's name.
class Probe : public eng::Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (g_calls) g_calls->push_back(name() + "." + what);
    }
};

// Overrides no callback, so it serves where a component's mere presence matters.
class Idle : public eng::Component {};

// Has an Update and nothing else, enough to be listed for updates without the cost of recording
// calls for 100,000 objects.
class Ticker : public eng::Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class SceneTest : public ::testing::Test {
public:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    // Hands over the recorded calls and leaves an empty list behind, which keeps the setup calls
    // of a test out of its later checks when the result is dropped.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // The frame is as long as one fixed step, so a plain Step brings one FixedUpdate.
    test::TestEngine te{test::TestEngine::Options{.registerGame = false, .frameTime = 0.02f}};
    std::vector<std::string> calls;
};

TEST_F(SceneTest, LifecycleOrder) {
    struct Case {
        const char* what;
        std::function<void(SceneTest&)> act;
        std::vector<std::string> expected;
    };
    eng::GameObject* a = te.Create("A");
    a->AddComponent<Probe>();
    std::vector<std::string> added = Take();
    EXPECT_EQ(added, (std::vector<std::string>{"A.Awake", "A.OnEnable"})) << "Awake and OnEnable run at once";

    // The cases share one object and run in order, each starting from the state the one before
    // left. Moving one changes what the next should expect.
    const std::vector<Case> cases = {
        {"first frame: Start, one fixed step, Update, LateUpdate",
         [](SceneTest& t) { t.te.Step(); },
         {"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}},
        {"deactivate",
         [a](SceneTest&) { a->SetActive(false); },
         {"A.OnDisable"}},
        {"inactive objects get no calls",
         [](SceneTest& t) { t.te.Step(); },
         {}},
        {"reactivate: OnEnable only, no second Awake or Start",
         [a](SceneTest& t) {
             a->SetActive(true);
             t.te.Step();
         },
         {"A.OnEnable", "A.FixedUpdate", "A.Update", "A.LateUpdate"}},
        {"destroy is deferred to the frame's end",
         [a](SceneTest& t) {
             // The marked object still gets a full frame of calls, then OnDisable before
             // OnDestroy.
             eng::Destroy(a);
             t.calls.push_back("marked");
             t.te.Step();
         },
         {"marked", "A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
    };
    for (auto& c : cases) {
        c.act(*this);
        EXPECT_EQ(Take(), c.expected) << c.what;
    }
}

TEST_F(SceneTest, InactiveParentDefersAwakeOfChildren) {
    eng::GameObject* parent = te.Create("P");
    parent->SetActive(false);
    // The child is active itself but sits under an inactive parent, so Awake waits until the
    // parent is switched on, and then runs together with OnEnable.
    eng::GameObject* child = te.Create("C", &parent->transform());
    child->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
}

TEST_F(SceneTest, DisabledComponentAwakesButNeverStarts) {
    eng::GameObject* g = te.Create("A");
    auto* p = g->AddComponent<Probe>();
    // Awake and OnEnable already ran inside AddComponent, so disabling can only add OnDisable.
    // Start waits for the first frame and does not come.
    p->SetEnabled(false);
    te.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable"}));
}

TEST_F(SceneTest, RefReadsNullAfterDestroy) {
    eng::GameObject* g = te.Create("A");
    auto* idle = g->AddComponent<Idle>();
    eng::Ref<eng::GameObject> go(g);
    eng::Ref<Idle> comp(idle);
    // Only marks the object: references stay valid for the rest of the frame and read null after
    // the next Step.
    eng::Destroy(g);
    EXPECT_TRUE(go) << "still there until the frame ends";
    te.Step();
    EXPECT_FALSE(go);
    EXPECT_FALSE(comp);
    // A new object reusing the slot must not revive the old reference.
    eng::GameObject* fresh = te.Create("B");
    EXPECT_EQ(go.Get(), nullptr);
    EXPECT_NE(eng::Ref<eng::GameObject>(fresh).Get(), nullptr);
}

TEST_F(SceneTest, DestroyTakesChildrenAndComponentAlone) {
    eng::GameObject* root = te.Create("R");
    eng::GameObject* kid = te.Create("K", &root->transform());
    kid->AddComponent<Probe>();
    eng::Ref<eng::GameObject> kidRef(kid);
    auto* probe = root->AddComponent<Probe>();
    Take();
    // Destroying a component leaves its object in place, which is why the root can still be asked
    // for it below.
    eng::Destroy(probe);
    te.Step();
    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
    // Drops the calls of the step above, including the child's Start, so the next list shows just
    // the child's last frame and its end.
    Take();
    eng::Destroy(root);
    te.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"K.FixedUpdate", "K.Update", "K.LateUpdate", "K.OnDisable", "K.OnDestroy"}));
    EXPECT_FALSE(kidRef);
}

TEST_F(SceneTest, FixedStepsFollowScaledTime) {
    eng::GameObject* g = te.Create("A");
    g->AddComponent<Probe>();
    // Uses up Start and the first frame, so the counts below begin from a settled state.
    te.Step();
    Take();
    auto countFixed = [&] {
        auto c = Take();
        return std::count(c.begin(), c.end(), "A.FixedUpdate");
    };
    te.StepWith(0.1f);  // five steps of 0.02 s
    EXPECT_EQ(countFixed(), 5);
    eng::Time::SetTimeScale(0);
    te.StepWith(0.1f, 3);
    EXPECT_EQ(countFixed(), 0) << "no fixed steps at time scale 0";
    eng::Time::SetTimeScale(0.5f);
    // Two frames of 0.04 s at half speed make 0.04 s of scaled time, which is two fixed steps of
    // 0.02 s.
    te.StepWith(0.04f, 2);  // 0.04 s of scaled time
    EXPECT_EQ(countFixed(), 2);
    // The scale is static state, so it is put back to 1 before the test ends.
    eng::Time::SetTimeScale(1);
}

TEST_F(SceneTest, FindByNamePathTypeAndTag) {
    eng::GameObject* ui = te.Create("UI");
    eng::GameObject* panel = te.Create("Panel", &ui->transform());
    eng::GameObject* button = te.Create("Button", &panel->transform());
    button->SetTag("Player");
    button->AddComponent<Idle>();
    EXPECT_EQ(eng::GameObject::Find("Button"), button);
    // A name with slashes is followed as a path from a root object; a bare name finds the object
    // at any depth.
    EXPECT_EQ(eng::GameObject::Find("UI/Panel/Button"), button);
    EXPECT_EQ(ui->transform().Find("Panel/Button"), &button->transform());
    EXPECT_EQ(eng::GameObject::FindWithTag("Player"), button);
    EXPECT_EQ(ui->GetComponentInChildren<Idle>(), button->GetComponent<Idle>());
    panel->SetActive(false);
    EXPECT_EQ(eng::GameObject::Find("Button"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(ui->transform().Find("Panel/Button"), &button->transform()) << "transform paths see inactive children";
    EXPECT_EQ(ui->GetComponentInChildren<Idle>(), nullptr);
    // The argument true includes inactive objects, which the same search leaves out by default.
    EXPECT_NE(ui->GetComponentInChildren<Idle>(true), nullptr);
}

TEST_F(SceneTest, SiblingOrderAndReparenting) {
    eng::GameObject* p = te.Create("P");
    eng::GameObject* a = te.Create("a", &p->transform());
    eng::GameObject* b = te.Create("b", &p->transform());
    eng::GameObject* c = te.Create("c", &p->transform());
    // The order a, b, c becomes c, a, b, and moving a to the end then gives c, b, a.
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(p->transform().GetChild(0), &c->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(2), &a->transform());

    p->transform().SetLocalPosition({10, 0, 0});
    b->transform().SetLocalPosition({1, 0, 0});
    // Under a parent at 10, a local 1 is world 11. Leaving the parent rewrites the local value to
    // 11, so returning with local values kept gives 10 + 11 = 21.
    b->transform().SetParent(nullptr);  // keeps its world place
    EXPECT_FLOAT_EQ(b->transform().position().x, 11);
    b->transform().SetParent(&p->transform(), false);  // keeps its local values
    EXPECT_FLOAT_EQ(b->transform().position().x, 21);
    // b is a child of p again at this point, so p cannot go below it. The call changes nothing and
    // p stays a root.
    p->transform().SetParent(&b->transform());
    EXPECT_EQ(p->transform().parent(), nullptr) << "a cycle is refused";
}

// Roots leave the list in any order (destroyed, reparented, moved) and the rest keep their order
// and sibling indices; the list reads right between changes.
TEST_F(SceneTest, RootOrderHoldsThroughRemovalsInAnyOrder) {
    // A scene of its own holds just these eight roots, so the lists below can be compared whole.
    eng::Scene& scene = te.scenes().CreateScene("Roots");
    te.scenes().SetActiveScene(&scene);
    std::vector<eng::GameObject*> r;
    for (int i = 0; i < 8; ++i) r.push_back(te.Create("r" + std::to_string(i)));
    auto names = [&] {
        std::string out;
        for (eng::GameObject* g : scene.RootObjects()) out += g->name() + " ";
        return out;
    };
    eng::Destroy(r[2]);
    eng::Destroy(r[4]);
    te.Step();
    // r6 stays in the scene but is no longer a root, so it leaves this list just as the destroyed
    // r2 and r4 did. r5 then has three roots before it.
    r[6]->transform().SetParent(&r[0]->transform());
    EXPECT_EQ(names(), "r0 r1 r3 r5 r7 ");
    EXPECT_EQ(r[5]->transform().GetSiblingIndex(), 3);
    EXPECT_EQ(scene.Find("r7"), r[7]);

    eng::DestroyImmediate(r[1]);
    // r7 moves from the end to place 1 and the others shift back without changing their order
    // among themselves.
    r[7]->transform().SetSiblingIndex(1);
    EXPECT_EQ(names(), "r0 r7 r3 r5 ");
    eng::DestroyImmediate(r[3]);
    r[0]->transform().SetAsLastSibling();
    EXPECT_EQ(names(), "r7 r5 r0 ");
    EXPECT_EQ(r[0]->transform().GetSiblingIndex(), 2);
    eng::DestroyImmediate(r[5]);
    eng::DestroyImmediate(r[0]);
    EXPECT_EQ(names(), "r7 ");
    te.scenes().UnloadScene(&scene);
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Removing a root, or a component from the update list, costs the same wherever it sits, so
// tearing down four times as many takes about four times as long (searching or compacting the
// list for each made it sixteen). CPU time, so a busy machine does not skew the ratio.
TEST_F(SceneTest, TearingDownManyRootsIsLinear) {
    // Unloading and destroying take different paths, and updating objects must also leave the
    // update list, so each way is measured by itself.
    enum class Way { Unload, UnloadUpdating, DestroyFrontToBack };
    const std::pair<Way, const char*> ways[] = {
        {Way::Unload, "scene unloaded"},
        {Way::UnloadUpdating, "scene of updating objects unloaded"},
        {Way::DestroyFrontToBack, "destroyed front to back at the frame's end"},
    };
    for (auto [way, what] : ways) {
        SCOPED_TRACE(what);
        auto teardown = [&, way = way](int count) {
            eng::Scene& scene = te.scenes().CreateScene("Many");
            te.scenes().SetActiveScene(&scene);
            for (int i = 0; i < count; ++i) {
                eng::GameObject* g = scene.CreateObject("root");
                if (way == Way::UnloadUpdating) g->AddComponent<Ticker>();
            }
            // One frame settles the new objects first, so Start and joining the update list are
            // not counted in the measured time.
            te.Step();
            std::vector<eng::GameObject*> roots = scene.RootObjects();
            const double start = CpuSeconds();
            if (way == Way::DestroyFrontToBack) {
                // These are only marks. The removal happens inside Step, and the unload after it
                // finds no roots left.
                for (eng::GameObject* g : roots) eng::Destroy(g);
                te.Step();
                EXPECT_TRUE(scene.RootObjects().empty());
            }
            te.scenes().UnloadScene(&scene);
            return CpuSeconds() - start;
        };
        const double small = teardown(25000), large = teardown(100000);
        // Four times the objects take about 4 times as long when the cost is linear and 16 times
        // when it is quadratic. A limit of 8 lies between them and leaves room for noise.
        EXPECT_LT(large, 8 * small) << small << " s for 25,000 roots, " << large << " s for 100,000";
    }
}

TEST_F(SceneTest, WorldTransformsCompose) {
    eng::GameObject* p = te.Create("P");
    eng::GameObject* c = te.Create("C", &p->transform());
    p->transform().SetLocalPosition({0, 0, 5});
    p->transform().SetLocalEulerAngles({0, 90, 0});
    c->transform().SetLocalPosition({0, 0, 1});
    // The parent's yaw turns the child's local +z into world +x, so (0, 0, 1) under a parent at
    // (0, 0, 5) lands at (1, 0, 5).
    eng::Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.z, 5, 1e-5);
    EXPECT_NEAR(p->transform().forward().x, 1, 1e-5) << "yaw 90 turns +z forward to +x";
    // Setting a world position works back through the parent: (3, 0, 5) is 3 along world x from
    // it, which is local z in its turned frame.
    c->transform().SetPosition({3, 0, 5});
    EXPECT_NEAR(c->transform().localPosition().z, 3, 1e-5);
}

TEST_F(SceneTest, PersistentSceneSurvivesUnload) {
    eng::Scene& second = te.scenes().CreateScene("Second");
    te.scenes().SetActiveScene(&second);
    eng::GameObject* keep = te.Create("Keep");
    eng::GameObject* lose = te.Create("Lose");
    eng::Ref<eng::GameObject> keepRef(keep), loseRef(lose);
    // Moves the object into the persistent scene, as the last check confirms. The unload then
    // destroys the other one at once, without a Step in between.
    te.scenes().DontDestroyOnLoad(keep);
    te.scenes().UnloadAllButPersistent();
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(loseRef);
    EXPECT_EQ(keep->scene(), &te.scenes().Persistent());
}

TEST_F(SceneTest, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : eng::Component {
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            // Created in the middle of the frame, the probe gets Awake and OnEnable at once but no
            // LateUpdate in that frame. Its next frame has to begin with Start.
            eng::GameObject::Create("Late")->AddComponent<Probe>();
        }
    };
    te.Create("S")->AddComponent<Spawner>();
    te.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Late.Awake", "Late.OnEnable"}));
    te.Step();
    auto next = Take();
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front(), "Late.Start");
}

TEST_F(SceneTest, IdleComponentsAreNotListed) {
    // Compared as a difference, so components the engine may already have listed do not matter.
    size_t before = te.engine().Lifecycles().UpdateCount();
    te.Create("A")->AddComponent<Idle>();
    EXPECT_EQ(te.engine().Lifecycles().UpdateCount(), before);
    te.Create("B")->AddComponent<Probe>();
    EXPECT_EQ(te.engine().Lifecycles().UpdateCount(), before + 1);
}

}  // namespace

namespace {

TEST_F(SceneTest, PendingDestroyOfAnObjectFreedMeanwhileIsSkipped) {
    eng::GameObject* parent = te.Create("P");
    eng::GameObject* child = te.Create("C", &parent->transform());
    child->AddComponent<Probe>();
    eng::Destroy(child);
    eng::DestroyImmediate(parent);  // takes the child with it before the frame ends
    // The mark on the child is still waiting, but the child is already freed. Following it would
    // touch dead memory or repeat the callbacks; the list below shows them once.
    te.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnDestroy"}));
}

}  // namespace

// What its own transform says of its object when it is told it is going.
bool g_liveWhenDisabled = true;
class LiveProbe : public eng::Component {
public:
    // The flag starts as true, so the test also fails if this callback is not called.
    void OnDisable() override { g_liveWhenDisabled = transform().ObjectLive(); }
};

// Adds nothing of its own; a different type is all that swapping the transform needs.
class OtherTransform : public eng::Transform {};

// The transform's copy of "active itself and not being destroyed" follows the object through
// every way that changes, including a transform swapped for another kind.
TEST_F(SceneTest, TransformsKnowWhetherTheirObjectIsLive) {
    eng::GameObject* parent = te.Create("P");
    eng::GameObject* obj = te.Create("O", &parent->transform());
    EXPECT_TRUE(obj->transform().ObjectLive());
    obj->SetActive(false);
    EXPECT_FALSE(obj->transform().ObjectLive());
    // With the parent off, the object is inactive in the tree while its own flag says active,
    // which tells the two meanings apart.
    parent->SetActive(false);
    obj->SetActive(true);
    EXPECT_TRUE(obj->transform().ObjectLive()) << "its own flag, not the tree's";
    parent->SetActive(true);

    eng::GameObject* swapped = te.Create("S");
    swapped->SetActive(false);
    // The new transform arrives after the object was switched off, so it must take over that state
    // instead of starting out live.
    EXPECT_FALSE(swapped->UseTransform<OtherTransform>()->ObjectLive());

    obj->AddComponent<LiveProbe>();
    eng::DestroyImmediate(parent);
    EXPECT_FALSE(g_liveWhenDisabled) << "a child being destroyed is not live in its callbacks";
}
