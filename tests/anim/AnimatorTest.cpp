/*
 * Drives an animator through whole engine frames and checks which state it is in, what pose it
 * writes to the child transforms and what it logs. Most tests build a controller from the shared
 * rig, add transitions or events, attach it to the rider and then advance time. Frames last 0.125
 * s, which binary floats hold exactly, so times such as 0.5 s fall on a frame boundary and can be
 * compared without drift. The last tests load a controller from JSON, first directly and then
 * through object templates.
 */
#include "support/TestEngine.h"

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::AnimatorController;
using eng::AnimatorParameterType;
using eng::ClipProperty;
using eng::ConditionMode;
using eng::Vec3;

// A clip holding one value on one property of "Body" for its whole length.
std::shared_ptr<AnimationClip> Hold(ClipProperty property, Vec3 value, float length, bool loop) {
    // The same value sits at both ends, so sampling anywhere between them gives that value.
    auto clip = std::make_shared<AnimationClip>(length, loop);
    clip->AddCurve("Body", property, AnimationCurve({{0, value}, {length, value}}));
    return clip;
}

// The rider carries the animator, with Body below it and Arm below Body, so curve paths read
// "Body" and "Body/Arm" relative to the rider.
class AnimatorTest : public ::testing::Test {
public:
    AnimatorTest() {
        body.SetParent(&rider->transform());
        arm.SetParent(&body);
    }
    // The time scale is static and would carry over into the next test if one that set it to 0 did
    // not put it back.
    ~AnimatorTest() override { eng::Time::SetTimeScale(1); }

    // Idle (looping) and Run (looping) and Brake (0.5 s, once), with the usual parameters.
    std::shared_ptr<AnimatorController> Rig() {
        // No transitions are added here; a test adds those it needs. The states hold x at 0, 2 and
        // -1, so the body's position tells which one is being shown. Idle is added first and is
        // the state the tests find playing after the start.
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("throttle", AnimatorParameterType::Bool)
            .AddParameter("brake", AnimatorParameterType::Trigger)
            .AddParameter("speed", AnimatorParameterType::Float)
            .AddParameter("gear", AnimatorParameterType::Int, 2);
        c->AddState("Idle", Hold(ClipProperty::Position, {0, 0, 0}, 1, true));
        c->AddState("Run", Hold(ClipProperty::Position, {2, 0, 0}, 1, true));
        // At 0.125 s a frame, Brake plays through in four frames.
        c->AddState("Brake", Hold(ClipProperty::Position, {-1, 0, 0}, 0.5f, false));
        return c;
    }

    // Attaches an animator to the rider and hands it the controller. The returned pointer is a
    // component of the rider, so callers use it but do not delete it.
    eng::Animator* Start(std::shared_ptr<AnimatorController> c) {
        auto* a = rider->AddComponent<eng::Animator>();
        a->SetController(std::move(c));
        return a;
    }

    // Declared first because the objects below are created through it, and members are initialised
    // in the order they are declared.
    test::TestEngine te{test::TestEngine::Options{.registerGame = false, .frameTime = 0.125f}};
    eng::GameObject* rider = te.Create("Rider");
    eng::Transform& body = te.Create("Body")->transform();
    eng::Transform& arm = te.Create("Arm")->transform();
};

// "*" lets Brake be entered from whichever state is playing. The trigger has to be cleared by that
// transition, or it would fire again as soon as Brake returned to Idle.
TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionItFires) {
    auto c = Rig();
    c->AddTransition("*", "Brake").When("brake").Duration(0);
    c->AddTransition("Brake", "Idle").ExitTime(1).Duration(0);
    eng::Animator* a = Start(c);
    te.Step();
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));
    a->SetTrigger("brake");
    te.Step();
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Brake"));
    EXPECT_FALSE(a->GetBool("brake")) << "taken, so consumed";
    te.Step();
    EXPECT_FLOAT_EQ(body.localPosition().x, -1);
    // With the frame before it, Brake has now had 0.625 s, more than its 0.5 s, so the exit at
    // normalised time 1 has been reached.
    te.StepTime(0.5f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle")) << "back once Brake has played through";
    // Eight frames are 1 s, a full loop of Idle, which leaves a trigger that was still set plenty
    // of time to show itself.
    te.Step(8);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle")) << "a consumed trigger does not fire again";
}

// A trigger is cleared by being used, not by time passing. It is set while Idle plays, but the
// transition testing it leaves from Run, so it waits until Run is reached.
TEST_F(AnimatorTest, UntakenTriggerStaysSet) {
    auto c = Rig();
    c->AddTransition("Run", "Brake").When("brake").Duration(0);
    c->AddTransition("Idle", "Run").When("throttle").Duration(0);
    eng::Animator* a = Start(c);
    a->SetTrigger("brake");
    te.Step(4);
    EXPECT_TRUE(a->GetBool("brake")) << "no transition from Idle tests it";
    a->SetBool("throttle", true);
    // Both conditions hold now, yet one frame goes only as far as Run; Brake follows on the next.
    // Zero-duration transitions are not chained within a frame here.
    te.Step();
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Run"));
    te.Step();
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Brake"));
    EXPECT_FALSE(a->GetBool("brake"));
}

// One row of the table below. The name becomes the end of the test name, so it must be unique and
// made of characters GoogleTest accepts there.
struct ConditionCase {
    const char* name;
    const char* param;
    ConditionMode mode;
    float threshold;
    float value;  // what the parameter is set to
    bool taken;
};

// Joins the rig fixture with the parameter source, so a row gets a fresh engine, rider and
// controller.
class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, Transition) {
    const ConditionCase& k = GetParam();
    auto c = Rig();
    // With zero duration the new state is current as soon as the transition is taken, so one frame
    // is enough to tell.
    c->AddTransition("Idle", "Run").When(k.param, k.mode, k.threshold).Duration(0);
    eng::Animator* a = Start(c);
    std::string param = k.param;
    // The setter must match the declared kind of the parameter, so the float in the row is turned
    // into a bool or an int where needed. A value of 0 becomes false.
    if (param == "throttle") a->SetBool(param, k.value != 0);
    if (param == "speed") a->SetFloat(param, k.value);
    if (param == "gear") a->SetInteger(param, int(k.value));
    te.Step();
    EXPECT_EQ(a->GetCurrentStateInfo().IsName("Run"), k.taken);
}

// Greater is strict: 5 against a threshold of 5 is not taken, while 5.5 is. The gear starts at 2,
// so IntGreater passes only once the value 3 has been set, since 2 is not greater than 2.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditionTest,
    ::testing::Values(ConditionCase{"BoolIfTrue", "throttle", ConditionMode::If, 0, 1, true},
                      ConditionCase{"BoolIfFalse", "throttle", ConditionMode::If, 0, 0, false},
                      ConditionCase{"BoolIfNot", "throttle", ConditionMode::IfNot, 0, 0, true},
                      ConditionCase{"FloatGreater", "speed", ConditionMode::Greater, 5, 5.5f, true},
                      ConditionCase{"FloatGreaterAtThreshold", "speed", ConditionMode::Greater, 5, 5, false},
                      ConditionCase{"FloatLess", "speed", ConditionMode::Less, 5, 4, true},
                      ConditionCase{"IntEquals", "gear", ConditionMode::Equals, 3, 3, true},
                      ConditionCase{"IntEqualsOther", "gear", ConditionMode::Equals, 3, 4, false},
                      ConditionCase{"IntNotEqual", "gear", ConditionMode::NotEqual, 3, 4, true},
                      ConditionCase{"IntGreater", "gear", ConditionMode::Greater, 2, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Exit time is a point the state has to pass, not a minimum age. A condition that turns true after
// the point must wait for the next loop to reach it again.
TEST_F(AnimatorTest, ExitTimeWaitsForTheStateToGetThere) {
    auto c = Rig();
    c->AddParameter("go", AnimatorParameterType::Bool);
    // Brake plays once (0.5 s); Idle loops and offers its exit halfway through each loop.
    c->AddTransition("Brake", "Run").ExitTime(1).Duration(0);
    // "go" is a bool and not a trigger, so it stays on while the animator waits for the exit
    // point.
    c->AddTransition("Idle", "Brake").When("go").ExitTime(0.5f).Duration(0);
    eng::Animator* a = Start(c);
    te.StepTime(0.625f);  // past Idle's halfway point with "go" still off
    a->SetBool("go", true);
    te.StepTime(0.75f);  // 1.375 s: the next halfway point is at 1.5
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));
    // This frame brings Idle to exactly 1.5 s, the halfway point of its second loop, and reaching
    // the point is enough.
    te.Step();
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Brake"));
    // Three of Brake's four frames; the step after the check completes 0.5 s and lets it leave for
    // Run.
    te.StepTime(0.375f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Brake"));
    te.Step();
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Run")) << "Brake ends after 0.5 s";
}

// Blending runs from the old pose to the new one by the share of the fade that has passed. Half of
// a 1 s fade puts x between 0 and 2 at 1, and the angle between 0 and 90 at 45.
TEST_F(AnimatorTest, CrossFadeBlendsBothPosesHalfway) {
    auto c = std::make_shared<AnimatorController>();
    auto idle = std::make_shared<AnimationClip>(1, true);
    // A curve with a single key holds that value at all times, which keeps the clip's own progress
    // out of the numbers checked below.
    idle->AddCurve("Body", ClipProperty::Position, AnimationCurve({{0, {0, 0, 0}}}));
    idle->AddCurve("Body", ClipProperty::Rotation, AnimationCurve({{0, {0, 0, 0}}}));
    auto run = std::make_shared<AnimationClip>(1, true);
    run->AddCurve("Body", ClipProperty::Position, AnimationCurve({{0, {2, 0, 0}}}));
    run->AddCurve("Body", ClipProperty::Rotation, AnimationCurve({{0, {0, 0, 90}}}));
    // Idle has no curve for the arm, so during the fade its side is the scale the arm had when
    // bound, 1. Halfway to 3 gives 2.
    run->AddCurve("Body/Arm", ClipProperty::Scale, AnimationCurve({{0, {3, 3, 3}}}));
    c->AddState("Idle", idle);
    c->AddState("Run", run);
    eng::Animator* a = Start(c);
    te.Step();
    a->CrossFade("Run", 1);
    te.StepTime(0.5f);
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_TRUE(a->GetNextStateInfo().IsName("Run"));
    EXPECT_FLOAT_EQ(a->TransitionProgress(), 0.5f);
    EXPECT_FLOAT_EQ(body.localPosition().x, 1);
    // The angle goes through a rotation and back to Euler angles, so it is compared with a
    // tolerance.
    EXPECT_NEAR(body.localEulerAngles().z, 45, 1e-3);
    EXPECT_FLOAT_EQ(arm.localScale().x, 2) << "a curve on one side only blends with the bound pose";
    te.StepTime(0.5f);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Run"));
    EXPECT_FLOAT_EQ(body.localPosition().x, 2);
    EXPECT_FLOAT_EQ(arm.localScale().x, 3);
}

// At 0.25 s the clip is halfway between the keys at 0 and 0.5 s, so y is halfway from 0 to 4.
// Another second leads to 1.25 s, which wraps to the same place.
TEST_F(AnimatorTest, KeyframesInterpolateAndLoop) {
    auto c = std::make_shared<AnimatorController>();
    auto bob = std::make_shared<AnimationClip>(1, true);
    bob->AddCurve("Body", ClipProperty::Position, AnimationCurve({{0, {0, 0, 0}}, {0.5f, {0, 4, 0}}, {1, {0, 0, 0}}}));
    c->AddState("Bob", bob);
    Start(c);
    te.StepTime(0.25f);
    EXPECT_FLOAT_EQ(body.localPosition().y, 2);
    te.StepTime(1.0f);
    EXPECT_FLOAT_EQ(body.localPosition().y, 2) << "one loop later, the same place";
}

// Events reach code in two ways: the controller names one and the animator maps that name to a
// handler, or the animator is given a callback directly.
TEST_F(AnimatorTest, EventsFireOncePerLoop) {
    auto c = Rig();
    c->AddEvent("Idle", 0, "Loop");
    c->AddEvent("Brake", 0.5f, "Squeal");
    eng::Animator* a = Start(c);
    int loops = 0, halves = 0, squeals = 0;
    // Set after the controller but before the first frame. The event at time 0 is still heard,
    // because it fires when the frame runs and not when the controller is attached.
    a->SetEventHandler("Loop", [&] { ++loops; });
    a->AddEvent("Idle", 0.5f, [&] { ++halves; });
    a->SetEventHandler("Squeal", [&] { ++squeals; });
    te.StepTime(3.25f);
    EXPECT_EQ(halves, 3) << "at 0.5, 1.5 and 2.5";
    EXPECT_EQ(loops, 4) << "at entry and at 1, 2 and 3";
    // The time goes from 3.25 to 5.25 s, passing 3.5 and 4.5. Both must fire although no frame
    // ended between them, which makes 5.
    te.StepWith(2.0f);  // one long frame crosses two more loops
    EXPECT_EQ(halves, 5);
    a->Play("Brake");
    // Four times Brake's length, so an event that repeated would be counted more than once.
    te.StepTime(2);
    EXPECT_EQ(squeals, 1) << "a state that does not loop fires its events once";
}

// A single frame of 1 s crosses both events. The first handler leaves Idle, so the rest of Idle's
// events must be dropped even though their time was also passed in that frame.
TEST_F(AnimatorTest, AnEventHandlerMayChangeTheState) {
    auto c = Rig();
    eng::Animator* a = Start(c);
    int later = 0;
    a->AddEvent("Idle", 0.25f, [&] { a->Play("Brake"); });
    a->AddEvent("Idle", 0.5f, [&] { ++later; });
    te.StepWith(1.0f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Brake"));
    EXPECT_EQ(later, 0) << "events of the state that was left stop firing";
}

TEST_F(AnimatorTest, PlaySpeedAndQueries) {
    auto c = Rig();
    eng::Animator* a = Start(c);
    te.StepTime(0.5f);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.5f);
    // Play takes effect at once: the state info reads 0 before another frame has run.
    a->Play("Idle");
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0) << "Play restarts the current state";
    a->speed = 0;
    te.Step(4);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0) << "speed 0 freezes it";
    a->speed = 2;
    // Two frames are 0.25 s, and speed 2 makes that 0.5 s of a clip 1 s long.
    te.Step(2);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.5f);
    // The second argument is a normalised start time, so 0.5 begins 0.25 s into a clip of 0.5 s.
    a->Play("Brake", 0.5f);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.5f);
    EXPECT_FALSE(a->GetCurrentStateInfo().loop);

    eng::Time::SetTimeScale(0);
    te.Step(2);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.5f) << "game time stands still";
    a->unscaledTime = true;
    // Real time still moves 0.125 s a frame. Speed 2 doubles it to 0.25 s, half of Brake's length,
    // which takes the state from 0.5 to 1.
    te.Step();
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 1.0f);
}

// A mistake in a name must not stop the game: the call is logged and the animator keeps its state
// and its parameters.
TEST_F(AnimatorTest, BadNamesAreLoggedOnceAndChangeNothing) {
    eng::Animator* a = Start(Rig());
    a->Play("Fly");
    a->Play("Fly");
    a->SetBool("nitro", true);
    // The name exists but was declared as a bool, so the float is refused and the parameter stays
    // false.
    a->SetFloat("throttle", 1);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_EQ(te.logs().Count("no state 'Fly'"), 1u);
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Warning, "no parameter 'nitro'"));
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Warning, "which is a bool"));
    EXPECT_FALSE(a->GetBool("throttle"));

    eng::Animator* bare = te.Create("Bare")->AddComponent<eng::Animator>();
    bare->Play("Idle");
    te.Step();
    EXPECT_FALSE(bare->GetCurrentStateInfo().IsName("Idle")) << "no controller, nothing plays";
}

TEST_F(AnimatorTest, MissingChildIsLoggedAndSkipped) {
    auto c = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimationClip>(1, true);
    clip->AddCurve("Ghost", ClipProperty::Position, AnimationCurve({{0, {5, 5, 5}}}));
    clip->AddCurve("Body", ClipProperty::Position, AnimationCurve({{0, {1, 0, 0}}}));
    c->AddState("Idle", clip);
    Start(c);
    // Three frames with a single message show that the path is not reported again each frame. The
    // other curve of the same clip still moves Body.
    te.Step(3);
    EXPECT_EQ(te.logs().Count("no child 'Ghost'"), 1u);
    EXPECT_FLOAT_EQ(body.localPosition().x, 1);
}

// Mixes entries that load with ones that must not: an unknown parameter type, an unknown curve
// property, an event without a time, a clip name that is not defined, and three unusable
// transitions. Clips appear both as a reference to the shared table and written inline in a state.
// The counts and indices checked in the next test depend on the order here.
const char* kRigJson = R"({
  "parameters": [{"name": "throttle", "type": "bool"}, {"name": "brake", "type": "trigger"},
                 {"name": "oops", "type": "vector"}],
  "defaultState": "Idle",
  "clips": {"Still": {"length": 1, "loop": true,
                      "curves": [{"path": "Body", "property": "position", "keys": [[0, [0, 0, 0]]]}]}},
  "states": [
    {"name": "Idle", "clip": "Still"},
    {"name": "Throttle", "speed": 2, "clip": {"length": 1, "loop": true, "curves": [
        {"path": "Body", "property": "rotation", "interp": "smooth",
         "keys": [[0, [0, 0, 0]], [0.5, [0, 0, 10]], [1, [0, 0, 0]]]},
        {"path": "Body", "property": "wobble", "keys": [[0, [0, 0, 0]]]},
        {"path": "Body", "property": "position", "keys": [[0, [0, 3, 0]]]}]},
     "events": [{"time": 0.5, "name": "Rev"}, {"name": "NoTime"}]},
    {"name": "Brake", "clip": "Missing"}
  ],
  "transitions": [
    {"from": "Idle", "to": "Throttle", "conditions": [{"param": "throttle"}], "duration": 0},
    {"from": "Throttle", "to": "Idle", "conditions": [{"param": "throttle", "mode": "ifNot"}], "duration": 0},
    {"from": "*", "to": "Brake", "conditions": [{"param": "brake", "mode": "greater"}]},
    {"from": "Nowhere", "to": "Idle", "hasExitTime": true},
    {"from": "Idle", "to": "Brake"}
  ]
})";

TEST_F(AnimatorTest, ReadsTheJsonFormatAndLogsWhatItLeavesOut) {
    // The second argument becomes the prefix of the logged paths, as in "anim/Rig.parameters[2]".
    auto c = AnimatorController::FromJson(nlohmann::json::parse(kRigJson), "anim/Rig");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Parameters().size(), 2u);
    // Brake is kept as a state although its clip cannot be found, so transitions may still name
    // it.
    EXPECT_EQ(c->States().size(), 3u);
    EXPECT_EQ(c->States()[1].clip->Curves().size(), 2u);
    EXPECT_EQ(c->States()[1].events.size(), 1u);
    EXPECT_EQ(c->Transitions().size(), 4u) << "the one from an unknown state is left out";
    EXPECT_FALSE(c->Transitions()[2].valid) << "a trigger cannot be 'greater'";
    // Index 3 here is entry 4 in the JSON, because the transition from "Nowhere" was dropped
    // before it. The log names the position in the file, transitions[4].
    EXPECT_FALSE(c->Transitions()[3].valid) << "no conditions and no exit time";
    for (const char* line : {"anim/Rig.parameters[2]", "anim/Rig.states[1].clip.curves[1]", "anim/Rig.states[1].events[1]",
                             "no clip named 'Missing'", "transition Nowhere -> Idle", "anim/Rig.transitions[4]"})
        EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Error, line)) << line;

    eng::Animator* a = Start(c);
    int revs = 0;
    a->SetEventHandler("Rev", [&] { ++revs; });
    a->SetBool("throttle", true);
    te.Step();
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Throttle"));
    te.StepTime(0.25f);  // speed 2: halfway through
    EXPECT_NEAR(body.localEulerAngles().z, 10, 1e-3);
    EXPECT_FLOAT_EQ(body.localPosition().y, 3);
    EXPECT_EQ(revs, 1);
    a->SetBool("throttle", false);
    // Idle is entered and its pose written within the same frame, so y is already back at 0.
    te.Step();
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_FLOAT_EQ(body.localPosition().y, 0);

    // The root has to be an object; an array gives no controller at all.
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::array(), "anim/Bad"));
}

// The controller field of a template may be text, taken as an asset address, or an object, read in
// place. An address that leads nowhere is logged and leaves the animator without a controller,
// while a value of another kind fails the whole build.
TEST_F(AnimatorTest, TemplatesTakeAnAddressOrAnInlineController) {
    eng::RegisterAnim(te.engine().Registry());
    auto dir = std::filesystem::temp_directory_path() / "lanesplit_anim_test";
    std::filesystem::create_directories(dir / "anim");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the store is asked for it. The address used below leaves out the ".json".
    std::ofstream(dir / "anim" / "TestRig.json") << kRigJson;
    te.engine().Assets().AddRoot(dir);

    // The brace depth matters: pairs of a name and a value become an object, and the extra braces
    // around that object make it a list with one entry. The Body child is there for the rig's
    // curves to find.
    auto node = [](nlohmann::json controller) {
        return nlohmann::json{{"name", "Hand"},
                              {"components", {{{"type", "Animator"}, {"controller", controller}, {"speed", 0.5}}}},
                              {"children", {{{"name", "Body"}}}}};
    };
    std::string err;
    eng::GameObject* byAddress = eng::InstantiateNode(node("anim/TestRig"), "test", nullptr, &err);
    ASSERT_TRUE(byAddress) << err;
    auto* a = byAddress->GetComponent<eng::Animator>();
    ASSERT_TRUE(a->Controller());
    EXPECT_FLOAT_EQ(a->speed, 0.5f);
    EXPECT_TRUE(a->HasState("Throttle"));

    eng::GameObject* inline_ = eng::InstantiateNode(node(nlohmann::json::parse(kRigJson)), "test", nullptr, &err);
    ASSERT_TRUE(inline_) << err;
    EXPECT_TRUE(inline_->GetComponent<eng::Animator>()->HasState("Brake"));

    eng::GameObject* missing = eng::InstantiateNode(node("anim/NoSuchRig"), "test", nullptr, &err);
    ASSERT_TRUE(missing) << "a missing controller does not stop the object being built";
    EXPECT_FALSE(missing->GetComponent<eng::Animator>()->Controller());
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Error, "anim/NoSuchRig"));

    // A number is neither an address nor a controller, so no object comes back and the error names
    // the component and field.
    EXPECT_FALSE(eng::InstantiateNode(node(42), "test", nullptr, &err));
    EXPECT_NE(err.find("Animator.controller"), std::string::npos) << err;
    std::filesystem::remove_all(dir);
}

}  // namespace
