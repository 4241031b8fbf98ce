/*
 * Exercises single tweens from creation to death: easing, time scale, delay, loops, kills,
 * targets, rotation, speed, callbacks and teardown. A test creates a tween, keeps its handle if it
 * needs one, steps the engine by frames or seconds and compares the tweened value with one worked
 * out by hand. Creating a tween leaves the value alone until the next frame, except where From is
 * used, so most checks follow a step. Handles can outlive their tweens, and many tests end by
 * asking whether the handle is still active.
 */
#include "support/TestEngine.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Tween;
using eng::Vec3;

// Frames of 0.125 s: every time in these tests is exact in binary.
class TweenTest : public ::testing::Test {
public:
    // Tweens are advanced by the manager, so it has to be installed on this engine before a test
    // steps it.
    TweenTest() { eng::TweenManager::Install(te.engine()); }
    // The scale is static state that some tests set to 0 or 0.5; left there, it would slow or stop
    // the scaled tweens of later tests.
    ~TweenTest() override { eng::Time::SetTimeScale(1); }

    // A float tween 0 -> 1 over one second with a linear ease, unless told otherwise.
    Tween Value(float to = 1, float duration = 1) {
        // The getter supplies the start value when the tween starts, not when it is created, so a
        // test may set value beforehand and the tween runs from there.
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }

    // Must come before object and tr, whose initialisers use it.
    test::TestEngine te{test::TestEngine::Options{.registerGame = false, .frameTime = 0.125f}};
    eng::GameObject* object = te.Create("Panel");
    eng::Transform& tr = object->transform();
    float value = 0;
    std::vector<std::string> log;
};

TEST_F(TweenTest, MovesToTheEndWithTheDefaultEaseThenDies) {
    int completes = 0;
    Tween t = Tween::LocalMove(tr, {4, 0, 0}, 1).OnComplete([&] { ++completes; });
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(tr.localPosition().x, 0) << "a tween starts on the next frame";
    te.Step(4);
    EXPECT_FLOAT_EQ(tr.localPosition().x, 4 * eng::Easing::Evaluate(eng::Easing::kDefault, 0.5f));
    // Out-quad at one half is 0.75, and 4 * 0.75 = 3. The literal pins the default ease itself,
    // while the line above would follow any change to kDefault.
    EXPECT_FLOAT_EQ(tr.localPosition().x, 3.0f) << "the default ease is out-quad";
    te.Step(4);
    EXPECT_EQ(tr.localPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive()) << "a finished tween is killed";
    // Steps on past the end to show that completion is reported once and not again.
    te.Step(4);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesRun) {
    float real = 0;
    bool scaledStarted = false;
    Value().OnStart([&] { scaledStarted = true; });
    Tween::To<float>([&] { return real; }, [&](float v) { real = v; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    eng::Time::SetTimeScale(0);
    te.Step(4);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(scaledStarted) << "not even started while time stands still";
    EXPECT_FLOAT_EQ(real, 0.5f);
    eng::Time::SetTimeScale(0.5f);
    // Four frames are 0.5 s of real time. At scale 0.5 that adds 0.25 to the scaled tween and a
    // full 0.5 to the unscaled one, which ends at 1.
    te.Step(4);
    EXPECT_FLOAT_EQ(value, 0.25f) << "scaled time runs at the time scale";
    EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndOnStartComesAfterIt) {
    value = 5;
    Tween t = Value(1).SetDelay(0.5f).OnStart([&] { log.push_back("start " + std::to_string(value)); });
    te.Step(3);
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(log.empty());
    te.Step();  // 0.5 s: the delay is over, the start value is read now
    EXPECT_EQ(log, (std::vector<std::string>{"start 5.000000"}));
    te.Step(4);
    EXPECT_FLOAT_EQ(value, 3.0f) << "halfway from 5 to 1";
    // Elapsed leaves out the delay: a full second has passed since creation, but only half of it
    // was played.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

// One row of the loop table. The tween lasts one second, so the whole part of at is the number of
// finished loops; the test relies on this for its step count, and at must not go beyond loops.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float at;        // seconds played
    float expected;  // value of a linear 0 -> 1 one-second tween
    bool active;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValueAtTime) {
    const LoopCase& c = GetParam();
    int steps = 0;
    Tween t = Value().SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    // For EndlessYoyo, 11.25 s means 11 finished loops and a twelfth running backwards, 0.25 in,
    // which gives 0.75. IncrementalCarriesOn adds the finished loop to the current one: 1 + 0.5 =
    // 1.5.
    te.StepTime(c.at);
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_EQ(t.IsActive(), c.active);
    EXPECT_EQ(steps, int(c.at)) << "one step complete per finished loop";
}

// The lambda turns name into the suffix of the test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"RestartMid", 3, LoopType::Restart, 1.5f, 0.5f, true},
                                           LoopCase{"RestartEnd", 2, LoopType::Restart, 2, 1, false},
                                           LoopCase{"YoyoBack", 2, LoopType::Yoyo, 1.25f, 0.75f, true},
                                           LoopCase{"YoyoEndsAtStart", 2, LoopType::Yoyo, 2, 0, false},
                                           LoopCase{"IncrementalCarriesOn", 2, LoopType::Incremental, 1.5f, 1.5f, true},
                                           LoopCase{"IncrementalEnd", 2, LoopType::Incremental, 2, 2, false},
                                           LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, 11.25f, 0.75f, true},
                                           LoopCase{"EndlessRestart", -1, LoopType::Restart, 10.25f, 0.25f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, YoyoMirrorsTheEaseOnTheWayBack) {
    Value().SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    te.StepTime(1.25f);
    // A quarter of the way back, progress is 0.75 and in-quad gives 0.5625. Easing the return trip
    // afresh would give 1 - 0.25 * 0.25 = 0.9375 instead.
    EXPECT_FLOAT_EQ(value, 0.75f * 0.75f) << "the way back retraces the way out";
}

TEST_F(TweenTest, KillByHandleWithAndWithoutComplete) {
    Tween a = Value().OnComplete([&] { log.push_back("a complete"); }).OnKill([&] { log.push_back("a kill"); });
    float other = 0;
    Tween b = Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 8, 1)
                  .OnComplete([&] { log.push_back("b complete"); })
                  .OnKill([&] { log.push_back("b kill"); });
    te.Step(2);
    a.Kill();
    b.Kill(true);
    // A plain kill reports only the kill, while a completing kill reports completion first and the
    // kill after it.
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FLOAT_EQ(value, 0.25f) << "a plain kill leaves the value where it was";
    EXPECT_EQ(other, 8) << "kill with complete jumps to the end";
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    // Calls through a handle whose tween is gone do nothing, so the log keeps its three entries.
    a.Kill();
    a.Pause();
    EXPECT_EQ(log.size(), 3u) << "a dead handle is harmless";
}

TEST_F(TweenTest, KillByTargetTouchesOnlyThatTarget) {
    eng::Transform& other = te.Create("Other")->transform();
    Tween::LocalMoveX(tr, 2, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("x"); });
    Tween::ScaleY(tr, 3, 1).SetEase(Ease::Linear);
    Tween keep = Tween::LocalMoveX(other, 5, 1);
    te.Step(4);
    EXPECT_TRUE(Tween::IsTweening(&tr));
    // The return value is the number of tweens killed, here the move and the scale. With true,
    // both jump to their end values and completion callbacks run.
    EXPECT_EQ(Tween::Kill(&tr, true), 2);
    EXPECT_EQ(tr.localPosition().x, 2);
    EXPECT_EQ(tr.localScale().y, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"x"}));
    EXPECT_FALSE(Tween::IsTweening(&tr));
    EXPECT_TRUE(keep.IsActive());

    Tween::LocalMoveX(tr, 0, 1).OnComplete([&] { log.push_back("never"); });
    te.Step(2);
    // The position is remembered so that the eight later frames, more than the tween had left, can
    // show that it no longer moves.
    float x = tr.localPosition().x;
    EXPECT_EQ(Tween::Kill(&tr), 1);
    te.Step(8);
    EXPECT_EQ(tr.localPosition().x, x);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(Tween::Kill(nullptr), 0);
}

TEST_F(TweenTest, TargetDestroyedMidTweenStopsSilently) {
    Tween t = Tween::LocalMove(tr, {1, 1, 1}, 1)
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] { log.push_back("kill"); });
    Tween other = Value();
    te.Step(2);
    eng::Destroy(object);
    // Ten frames in all, so the one-second tween without a target has time to finish, while the
    // orphaned one ends without even its kill callback.
    te.Step(8);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.empty()) << "no callback runs for a tween whose target is gone";
    EXPECT_EQ(value, 1) << "other tweens carry on";
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, InactiveObjectHoldsItsTweens) {
    Tween t = Tween::LocalMoveX(tr, 1, 1).SetEase(Ease::Linear);
    te.Step(2);
    object->SetActive(false);
    // Twenty frames are 2.5 s, well over the tween's length, so any time counted while inactive
    // would have finished it.
    te.Step(20);
    EXPECT_FLOAT_EQ(tr.localPosition().x, 0.25f);
    EXPECT_TRUE(t.IsActive());
    object->SetActive(true);
    te.Step(2);
    EXPECT_FLOAT_EQ(tr.localPosition().x, 0.5f) << "it carries on where it stopped";
}

TEST_F(TweenTest, PausePlayRestartAndComplete) {
    Tween t = Value();
    te.Step(2);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    te.Step(4);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.Play();
    te.Step(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Restart keeps the tween playing, so no Play is needed before the next step.
    t.Restart();
    EXPECT_EQ(value, 0) << "restart puts the start value back at once";
    te.Step(2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.Complete();
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompleteOfAnEndlessTweenEndsItsCurrentLoop) {
    Tween t = Value().SetLoops(-1, LoopType::Yoyo).OnComplete([&] { log.push_back("complete"); });
    te.StepTime(1.25f);  // on the way back
    t.Complete();
    // An endless tween has no final value to jump to. The second yoyo loop runs from 1 to 0, so
    // completing it lands on 0, the end of that loop.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, AutoKillOffKeepsAFinishedTweenForRestart) {
    Tween t = Value().SetAutoKill(false);
    // Ten frames overrun the one-second tween; it stays active at its end, finished but not
    // playing, until Restart runs it again.
    te.Step(10);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    te.Step(4);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    tr.SetLocalPosition({1, 0, 0});
    // With SetRelative the 2 is an offset, so the move goes from 1 to 1 + 2 = 3.
    Tween::LocalMoveX(tr, 2, 1).SetRelative().SetEase(Ease::Linear);
    te.Step(8);
    EXPECT_EQ(tr.localPosition().x, 3);

    tr.SetLocalScale(Vec3(1));
    // From swaps the ends: the given 0 becomes the start and the current scale of 1 becomes the
    // end.
    Tween::Scale(tr, 0, 1).From().SetEase(Ease::Linear);
    EXPECT_EQ(tr.localScale(), Vec3(0)) << "From() shows the start value at once";
    te.Step(4);
    EXPECT_FLOAT_EQ(tr.localScale().x, 0.5f);
    te.Step(4);
    EXPECT_EQ(tr.localScale(), Vec3(1));

    value = 10;
    // The offset is added to the current value, 10 + (-4) = 6, and the tween then returns to 10.
    Value(-4).From(true);
    EXPECT_EQ(value, 6) << "relative From starts at the current value plus the offset";
    te.Step(8);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldOtherwise) {
    tr.SetLocalEulerAngles({0, 350, 0});
    Tween::LocalRotate(tr, {0, 10, 0}, 1).SetEase(Ease::Linear);
    te.Step(4);
    // Halfway from 350 to 10 by the short way is 0, which may also be reported as 360. Taking the
    // distance from 180 accepts both, while the long way round would give 0 here.
    EXPECT_NEAR(std::abs(tr.localEulerAngles().y - 180), 180, 1e-2) << "through 0, not 180";

    eng::Transform& spinner = te.Create("Spinner")->transform();
    // The last argument, false, turns the short way off. The angle is then tweened as given: 720 *
    // 0.375 = 270.
    Tween::LocalRotate(spinner, {0, 720, 0}, 1, false).SetEase(Ease::Linear);
    te.StepTime(0.375f);  // 270 degrees in
    EXPECT_NEAR(spinner.localEulerAngles().y, 270, 1e-2) << "more than a turn spins";

    eng::Transform& q = te.Create("Quat")->transform();
    Tween::LocalRotateQuaternion(q, eng::math::Euler({0, 90, 0}), 1).SetEase(Ease::Linear);
    te.Step(4);
    EXPECT_NEAR(q.localEulerAngles().y, 45, 1e-3);
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
    tr.SetLocalPosition({0, 0, 0});
    // With SetSpeedBased the 5 is a speed and not a duration. The distance is the square root of
    // 36 + 64, which is 10, so the move takes 2 s.
    Tween t = Tween::LocalMove(tr, {6, 8, 0}, 5).SetSpeedBased().SetEase(Ease::Linear);
    te.Step();
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f) << "10 units at 5 per second";
    // The rest of the 2 s after the first frame of 0.125 s.
    te.StepTime(1.875f);
    EXPECT_EQ(tr.localPosition(), Vec3(6, 8, 0));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensSafely) {
    // Kills itself on its first update.
    Tween self;
    // The handle is declared first and captured by reference, so the callback sees the tween
    // assigned here once it runs.
    self = Value().OnUpdate([&] { self.Kill(); });
    te.Step();
    EXPECT_FALSE(self.IsActive());

    // Chains a new tween on the same target from its completion; the new one starts next frame.
    Tween::LocalMoveX(tr, 1, 0.25f).OnComplete([&] {
        Tween::LocalMoveX(tr, 0, 0.25f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("back"); });
    });
    // A callback killing a later tween of the same frame, and another killing everything.
    float a = 0, b = 0;
    Tween victim;
    // This tween is created before victim, so its start callback runs first in the frame and
    // victim dies before it writes; b staying 0 shows that.
    Tween::To<float>([&] { return a; }, [&](float v) { a = v; }, 1, 1).OnStart([&] { victim.Kill(); });
    victim = Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1, 1);
    // Two frames end the 0.25 s move at 1. The move chained from its completion does not run in
    // that same frame, so x is still 1 and needs two more frames to return to 0.
    te.Step(2);
    EXPECT_EQ(tr.localPosition().x, 1);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(b, 0);
    te.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"back"}));
    EXPECT_EQ(tr.localPosition().x, 0);

    // Kills all tweens from inside the update, including the one whose callback is running and the
    // one created after it.
    Value().OnUpdate([] { Tween::KillAll(); });
    Value();
    te.Step();
    EXPECT_EQ(eng::TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TweenTest, StaleHandlesStayDeadWhenTheRecordIsReused) {
    Tween old = Value(1, 0.125f);
    te.Step();
    EXPECT_FALSE(old.IsActive());
    // The new tween may take over the storage of the finished one. The old handle must then still
    // read as dead and must not reach the newcomer.
    Tween fresh = Value();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    EXPECT_TRUE(fresh.IsActive()) << "killing through a stale handle reaches nothing";
}

TEST_F(TweenTest, ZeroDurationAndDelayedCall) {
    // Endless loops of no length could never use up a frame's time, so the tween sets its end
    // value and finishes instead of looping.
    Tween t = Value(3, 0).SetLoops(-1);
    te.Step();
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(t.IsActive()) << "a zero-length tween ends at once, even when set to loop";

    Tween::DelayedCall(0.5f, [&] { log.push_back("late"); });
    // The last argument puts this call on unscaled time, so it fires after two frames at time
    // scale 0. The scaled call has to wait until the scale is back at 1 and four more frames have
    // passed.
    Tween::DelayedCall(0.25f, [&] { log.push_back("real"); }, true);
    eng::Time::SetTimeScale(0);
    te.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    eng::Time::SetTimeScale(1);
    te.Step(4);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "late"}));
}

TEST_F(TweenTest, TypedValuesAndColours) {
    eng::Color c = eng::Color::White();
    Tween::To<eng::Color>([&] { return c; }, [&](eng::Color v) { c = v; }, eng::Color(1, 1, 1, 0), 0.5f)
        .SetEase(Ease::Linear);
    // Starts outside the tween's range of 0 to 10, so the result also proves that the setter was
    // called.
    int count = -1;
    Tween::Value<int>(0, 10, 1, [&](int v) { count = v; }).SetEase(Ease::Linear);
    std::vector<float> seen;
    Tween::Float(2, 4, 0.25f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    te.Step(2);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_EQ(count, 3) << "2.5 rounds to the nearest integer";
    // The setter runs once per frame: 3 at the halfway point, then 4. The start value 2 is not
    // passed to it.
    EXPECT_EQ(seen, (std::vector<float>{3, 4}));
}

// Stands outside the fixture because it has to destroy the engine partway through, which is why
// the engine is held by a unique_ptr.
TEST(TweenTeardownTest, EngineTeardownDropsTweensWithoutCallbacks) {
    auto te = std::make_unique<test::TestEngine>(test::TestEngine::Options{.registerGame = false});
    eng::TweenManager::Install(te->engine());
    bool called = false;
    // The setter is null, and the tween still runs; only its lifetime matters here.
    Tween t = Tween::Float(0, 1, 1, nullptr).OnKill([&] { called = true; }).OnComplete([&] { called = true; });
    te->Step();
    EXPECT_TRUE(t.IsActive());
    te.reset();
    EXPECT_FALSE(called);
    // Both the handle and the manager are asked after the engine is gone, so they must stay usable
    // without it.
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(eng::TweenManager::Instance().ActiveCount(), 0u);
}

}  // namespace
