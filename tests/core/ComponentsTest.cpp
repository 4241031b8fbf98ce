/*
 * Checks the components and small extension helpers on live objects: pooling, the frame rate
 * meter, prefixed logging, timers, child lookups, transform resets and the scale pulse. Tests
 * create objects through the fixture's engine, advance it by frames or by seconds, and then look
 * at the objects, the call counters or the captured log. The time scale and the logging switch are
 * global, so a test that changes one sets it back before it ends.
 */
#include "CoreFixture.h"

#include "core/Analysis.h"
#include "core/ComponentExtensions.h"
#include "core/Debugger.h"
#include "core/DelayTimer.h"
#include "core/ObjectsPool.h"
#include "core/PooledObject.h"
#include "core/ScaleSelf.h"
#include "core/TransformExtensions.h"
#include "engine/asset/Template.h"
#include "engine/time/Time.h"

#include <cmath>

namespace {

using ComponentsTest = CoreFixture;

std::shared_ptr<eng::Template> CarTemplate() {
    auto t = std::make_shared<eng::Template>();
    t->source = "test car";
    // The extra braces matter: the list of children must come out as an array holding one object.
    // With one pair fewer it would be read as a single object.
    t->root = {{"name", "Car"}, {"children", {{{"name", "Body"}}}}};
    return t;
}

TEST_F(ComponentsTest, PoolWithoutTemplateLogsAndAnswersNull) {
    ObjectsPool* pool = engine.Create("Pool")->AddComponent<ObjectsPool>();
    // A pool with neither an asset nor an address answers null and logs, so callers have to check
    // the result.
    EXPECT_EQ(pool->Get(), nullptr);
    EXPECT_TRUE(engine.logs().Contains(eng::LogLevel::Error, "对象池没有=="));
}

TEST_F(ComponentsTest, PoolReusesReleasedInstancesOldestFirstAndQueuesEachOnce) {
    ObjectsPool* pool = engine.Create("Pool")->AddComponent<ObjectsPool>();
    // The template and the size must be set before Init, which fills the queue from them.
    pool->templateAsset = CarTemplate();
    pool->initSize = 2;
    pool->Init();
    EXPECT_EQ(pool->FreeCount(), 2u);
    EXPECT_EQ(pool->transform().childCount(), 2);

    eng::GameObject* a = pool->Get();
    eng::GameObject* b = pool->Get();
    eng::GameObject* c = pool->Get();  // the queue is empty: a new one
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool->transform().childCount(), 3);
    EXPECT_EQ(a->GetComponent<PooledObject>()->Pool.Get(), pool);
    EXPECT_EQ(&c->transform().parent()->gameObject(), &pool->gameObject());

    // The second release of the same object must be ignored. Queued twice, b would later be handed
    // to two users at once.
    pool->Release(b);
    pool->Release(b);
    EXPECT_EQ(pool->FreeCount(), 1u);
    EXPECT_FALSE(b->activeSelf());
    pool->Release(a);
    // First in, first out: b was released before a, so it comes back first.
    EXPECT_EQ(pool->Get(), b);
    EXPECT_EQ(pool->Get(), a);

    // All three are in use at this point, so the free count shows that ReturnAll also reaches c,
    // which was created after Init.
    pool->ReturnAll();
    EXPECT_EQ(pool->FreeCount(), 3u);
    EXPECT_FALSE(c->activeSelf());
}

TEST_F(ComponentsTest, RegisteredFieldsComeFromTemplates) {
    // Most keys match the field they fill, but "template" ends up in templateAddress. Each type
    // name must be registered for the node to be built.
    nlohmann::json node = {{"name", "Meters"},
                           {"components",
                            {{{"type", "Analysis"}, {"showframe", false}, {"fontSize", 20}, {"version", "1.2"}},
                             {{"type", "ObjectsPool"}, {"initSize", 3}, {"template", "prefabs/None"}},
                             {{"type", "UpdateDispatcher"}}}}};
    std::string error;
    eng::GameObject* object = eng::InstantiateNode(node, "test", nullptr, &error);
    ASSERT_NE(object, nullptr) << error;
    Analysis* analysis = object->GetComponent<Analysis>();
    EXPECT_EQ(analysis->fontSize, 20);
    EXPECT_EQ(analysis->version, "1.2");
    EXPECT_FALSE(analysis->enabled());  // showframe off
    ObjectsPool* pool = object->GetComponent<ObjectsPool>();
    EXPECT_EQ(pool->initSize, 3);
    EXPECT_EQ(pool->templateAddress, "prefabs/None");
    EXPECT_EQ(pool->Get(), nullptr);  // an address with no template behind it
    EXPECT_TRUE(engine.logs().Contains("对象池没有=="));
}

TEST_F(ComponentsTest, AnalysisSmoothsTheUnscaledFrameTime) {
    Analysis* analysis = engine.Create("Fps")->AddComponent<Analysis>();
    // No frame has been measured yet, so the rate is infinite; code that shows it has to cope with
    // that.
    EXPECT_TRUE(std::isinf(analysis->FPS()));
    eng::Time::SetTimeScale(0);  // unscaled time goes on
    // The rate is a running average, so it needs many frames to settle near 60.
    engine.Step(200);
    EXPECT_NEAR(analysis->FPS(), 60.0f, 0.5f);
    eng::Time::SetTimeScale(1);
}

TEST_F(ComponentsTest, DebuggerPrefixesEachLevelAndObeysItsSwitch) {
    struct Case {
        void (*write)(std::string_view);
        eng::LogLevel level;
        const char* line;
    };
    const Case cases[] = {
        {&Debugger::Log, eng::LogLevel::Info, "<color=#0099bc><b>Log ► </b></color>hi"},
        {&Debugger::LogWarning, eng::LogLevel::Warning, "<color=#FFFE00><b>Warning ► </b></color>hi"},
        {&Debugger::LogError, eng::LogLevel::Error, "<color=red><b>Error ► </b></color>hi"},
    };
    for (const Case& c : cases) {
        engine.logs().Clear();
        c.write("hi");
        // Stops here if nothing was logged, since the next checks read the first record.
        ASSERT_EQ(engine.logs().Records().size(), 1u);
        EXPECT_EQ(engine.logs().Records()[0].level, c.level);
        EXPECT_EQ(engine.logs().Records()[0].text, c.line);

        // The switch is static and shared by all three levels. Nothing between here and the reset
        // can leave the test early, so logging cannot stay off for later tests.
        Debugger::logEnabled = false;
        engine.logs().Clear();
        c.write("hidden");
        EXPECT_TRUE(engine.logs().Records().empty());
        Debugger::logEnabled = true;
    }
}

TEST_F(ComponentsTest, RepeatTimesCallsAfterTheDelayThenEachInterval) {
    eng::GameObject* host = engine.Create("Host");
    int calls = 0;
    // Calls are due at 1.0, 1.5 and 2.0 seconds. The checks come at 0.95, 1.05, 1.55 and 2.05, a
    // little off each due time, so the frame length cannot tip them.
    DelayTimer::RepeatTimes(host->transform(), 1.0f, 0.5f, 3, [&] { ++calls; });
    engine.StepTime(0.95f);
    EXPECT_EQ(calls, 0);
    engine.StepTime(0.1f);
    EXPECT_EQ(calls, 1);
    engine.StepTime(0.5f);
    EXPECT_EQ(calls, 2);
    engine.StepTime(0.5f);
    EXPECT_EQ(calls, 3);
    engine.StepTime(3.0f);
    EXPECT_EQ(calls, 3);

    int none = 0;
    // A count of zero must mean no call at all, not one call after the delay.
    DelayTimer::RepeatTimes(host->transform(), 0.1f, 0.1f, 0, [&] { ++none; });
    engine.StepTime(1.0f);
    EXPECT_EQ(none, 0);
}

TEST_F(ComponentsTest, TimersPauseAtTimeScaleZeroStopOnRequestAndDieWithTheirHost) {
    eng::GameObject* host = engine.Create("Host");
    int delayed = 0, repeated = 0, stopped = 0, orphaned = 0;
    DelayTimer::Delay(host->transform(), 0.5f, [&] { ++delayed; });
    DelayTimer::Repeat(host->transform(), 0.0f, 0.25f, [&] { ++repeated; });
    eng::RoutineHandle handle = DelayTimer::Delay(host->transform(), 0.5f, [&] { ++stopped; });
    eng::GameObject* doomed = engine.Create("Doomed");
    // A timer runs on its host, so destroying the host has to end it without a call.
    DelayTimer::Delay(doomed->transform(), 0.5f, [&] { ++orphaned; });

    // Timers follow scaled time: two seconds pass here, yet the half-second delay does not run
    // out.
    eng::Time::SetTimeScale(0);
    engine.StepTime(2.0f);
    EXPECT_EQ(delayed, 0);
    eng::Time::SetTimeScale(1);

    handle.Stop();
    eng::Destroy(doomed);
    // Covers the repeats due at 0.25, 0.5, 0.75 and 1.0 seconds, four on top of the one made while
    // paused.
    engine.StepTime(1.1f);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(repeated, 5);  // once while paused (a zero wait is over at once), then every 0.25 s
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(orphaned, 0);
}

// Holds no data; the lookups are checked by which instance comes back.
struct Marker : eng::Component {};

TEST_F(ComponentsTest, ChildLookupsAndTransformResets) {
    eng::GameObject* root = engine.Create("Root");
    eng::GameObject* a = engine.Create("A", &root->transform());
    eng::GameObject* a1 = engine.Create("A1", &a->transform());
    eng::GameObject* b = engine.Create("B", &root->transform());
    eng::GameObject* b1 = engine.Create("B1", &b->transform());
    Marker* ma = a->AddComponent<Marker>();
    Marker* ma1 = a1->AddComponent<Marker>();
    b1->AddComponent<Marker>();
    Marker* mRoot = root->AddComponent<Marker>();

    // The path starts below the component's own object, so "Root" is not part of it. A step that
    // does not exist gives null, also in the typed lookup.
    EXPECT_EQ(ComponentExtensions::FindChild(*mRoot, "A/A1"), &a1->transform());
    EXPECT_EQ(ComponentExtensions::FindChild(*mRoot, "A/Nope"), nullptr);
    EXPECT_EQ(ComponentExtensions::FindChildComponent<Marker>(*mRoot, "A/A1"), ma1);
    EXPECT_EQ(ComponentExtensions::FindChildComponent<Marker>(*mRoot, "Missing"), nullptr);

    // B1 itself stays active, but its parent is off, so the search without inactive objects must
    // skip the whole branch.
    b->SetActive(false);
    // The starting object's own Marker is not in the result, and a parent comes before its
    // children.
    EXPECT_EQ(TransformExtensions::GetComponentsInChildrenRecursive<Marker>(&root->transform(), false),
              (std::vector<Marker*>{ma, ma1}));
    EXPECT_EQ(TransformExtensions::GetComponentsInChildrenRecursive<Marker>(&root->transform(), true).size(), 3u);
    EXPECT_TRUE(TransformExtensions::GetComponentsInChildrenRecursive<Marker>(nullptr, true).empty());
    // Switches the component's whole object, not just the component.
    ComponentExtensions::SetActive(*ma, false);
    EXPECT_FALSE(a->activeSelf());

    // Moves the parent off the origin so that local and world values differ. Setting local x to 5
    // stores 5, while setting world x to 5 stores 5 - 10 = -5.
    root->transform().SetPosition({10, 0, 0});
    a->transform().SetLocalPosition({1, 2, 3});
    TransformExtensions::SetX(a->transform(), 5, true);
    EXPECT_EQ(a->transform().localPosition(), eng::Vec3(5, 2, 3));
    TransformExtensions::SetX(a->transform(), 5, false);
    EXPECT_NEAR(a->transform().localPosition().x, -5.0f, 1e-5f);
    // False means world space: the object lands on the world origin although its parent stands at
    // x = 10.
    TransformExtensions::ResetPosition(a->transform(), false);
    EXPECT_NEAR(glm::length(a->transform().position()), 0.0f, 1e-5f);
    a->transform().SetLocalEulerAngles({0, 90, 0});
    a->transform().SetLocalScale({2, 2, 2});
    TransformExtensions::ResetRotation(a->transform(), true);
    TransformExtensions::ResetLocalScale(a->transform());
    EXPECT_NEAR(glm::length(a->transform().localEulerAngles()), 0.0f, 1e-4f);
    EXPECT_EQ(a->transform().localScale(), eng::Vec3(1));
}

struct U_Sample {
    static constexpr const char* UIAddress = "U_Sample";
};
struct NoAddress {};
// Checked at compile time: the concept must accept a class with the address constant and refuse
// one without it.
static_assert(HasUIAddress<U_Sample>);
static_assert(!HasUIAddress<NoAddress>, "a screen class without an address must not compile with GetUIAddress");

TEST_F(ComponentsTest, UIAddressComesFromTheScreenClass) {
    EXPECT_STREQ(ComponentExtensions::GetUIAddress<U_Sample>(), "U_Sample");
}

}  // namespace

TEST_F(ComponentsTest, ScaleSelfPulsesWhileEnabledAndRestoresOnReplay) {
    eng::GameObject* go = engine.Create("Pulse");
    go->transform().SetLocalScale({2, 2, 2});
    // Keeps the object inactive while the component is added, so that it awakes with its fields
    // set and the scale already at 2.
    go->SetActive(false);
    auto* pulse = go->AddComponent<ScaleSelf>();
    pulse->target = {3, 3, 3};
    pulse->duration = 1;
    pulse->ease = eng::Ease::Linear;
    go->SetActive(true);  // awakes with scale 2, then plays
    EXPECT_TRUE(pulse->IsPlaying());
    // Linear from 2 to 3 over one second gives 2.5 at half time. A 0.05 s frame changes the scale
    // by 0.05, so the tolerance of 0.06 allows one frame of difference.
    engine.StepTime(0.5f, 0.05f);
    EXPECT_NEAR(go->transform().localScale().x, 2.5f, 0.06f);
    // Now at 1.5 seconds: the peak of 3 was reached at 1.0, and half the way back is 2.5 again.
    engine.StepTime(1.0f, 0.05f);  // yoyo: back down
    EXPECT_NEAR(go->transform().localScale().x, 2.5f, 0.06f);
    pulse->SetEnabled(false);
    EXPECT_FALSE(pulse->IsPlaying());
    // Disabling leaves the scale where it was, so this value must hold while more time passes.
    const float stopped = go->transform().localScale().x;
    engine.StepTime(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, stopped) << "no tween runs once stopped";
    pulse->SetEnabled(true);
    // If a replay began at the leftover scale instead of the captured 2, the size would drift with
    // each switch off and on.
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 2.0f) << "playing again starts from the captured scale";
}
