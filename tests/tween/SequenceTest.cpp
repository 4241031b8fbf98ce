/*
 * Plays sequences on a real test engine and checks when their items run and what values they leave
 * behind. Each test builds a timeline from tweens, intervals and callbacks, steps the engine by
 * frames or seconds, then reads the fixture's values, its log or the sequence handle. A sequence
 * starts on a frame after it is built, so the whole timeline has to be put together before the
 * first step. Frames last 0.125 s, which is exact in binary, so logged times can be compared as
 * text.
 */
#include "support/TestEngine.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Sequence;
using eng::Tween;

// Owns the engine, one object to move, four float slots to tween and a log of timed events. The
// tween lambdas capture the fixture by pointer and write into these members.
class SequenceTest : public ::testing::Test {
public:
    SequenceTest() { eng::TweenManager::Install(te.engine()); }
    // The time scale is set through a static call and not held by the fixture, so it is put back
    // to 1 for the next test.
    ~SequenceTest() override { eng::Time::SetTimeScale(1); }

    // Unscaled time since the fixture was built, so logged times start near 0 and ignore the time
    // scale.
    double Now() const { return eng::Time::UnscaledTime() - t0; }
    void Mark(const std::string& what) { log.push_back(fmt::format("{} {}", what, Now())); }

    // A linear float tween into slot i that logs its start and end under name.
    Tween Step(const std::string& name, float duration, int i = 0) {
        return Tween::To<float>([this, i] { return values[i]; }, [this, i](float v) { values[i] = v; }, 1, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Mark(name + " start"); })
            .OnComplete([this, name] { Mark(name + " end"); });
    }

    // Declared first because the members below are initialised from it in order: t0 needs its
    // clock, object needs its scene and tr needs object.
    test::TestEngine te{test::TestEngine::Options{.registerGame = false, .frameTime = 0.125f}};
    double t0 = eng::Time::UnscaledTime();
    eng::GameObject* object = te.Create("Bar");
    eng::Transform& tr = object->transform();
    float values[4] = {0, 0, 0, 0};
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinIntervalCallbackAndInsertKeepTheirTimes) {
    // A and B fill 0 to 1, the interval runs to 1.5, the callback sits at 1.5 and C fills 1.5 to
    // 2.5. Insert places D at 0.25 to 0.75 without moving the end, so the total stays 2.5.
    Sequence s = Sequence::Create();
    s.Append(Step("A", 1, 0))
        .Join(Step("B", 1, 1))
        .AppendInterval(0.5f)
        .AppendCallback([this] { Mark("callback"); })
        .Append(Step("C", 1, 2))
        .Insert(0.25f, Step("D", 0.5f, 3));
    s.OnComplete([this] { Mark("sequence end"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    te.StepTime(3);
    // Items at 0 start on the first frame, after one frame of time.
    EXPECT_EQ(log, (std::vector<std::string>{"A start 0.125", "B start 0.125", "D start 0.25", "D end 0.75",
                                             "A end 1", "B end 1", "callback 1.5", "C start 1.5", "C end 2.5",
                                             "sequence end 2.5"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensTakeTheirStartWhenReached) {
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(tr, 5, 1).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear));
    // Half a second into the second move: 5 + (10 - 5) * 0.5 = 7.5. A start value read when the
    // tween was created would be 0 and give 5.
    te.StepTime(1.5f);
    EXPECT_FLOAT_EQ(tr.localPosition().x, 7.5f) << "the second move starts where the first ended";
}

TEST_F(SequenceTest, PrependAndNestedDelaysShiftTheTimeline) {
    Sequence s = Sequence::Create();
    // Each prepend pushes back what is already there: the interval moves A to 0.5, then B takes 0
    // to 0.25 and moves A to 0.75 to 1.75. C is appended at 1.75 and its own delay makes it start
    // at 2.
    s.Append(Step("A", 1, 0)).PrependInterval(0.5f).Prepend(Step("B", 0.25f, 1));
    s.Append(Step("C", 0.5f, 2).SetDelay(0.25f));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    te.StepTime(3);
    EXPECT_EQ(log, (std::vector<std::string>{"B start 0.125", "B end 0.25", "A start 0.75", "A end 1.75",
                                             "C start 2", "C end 2.5"}));
}

TEST_F(SequenceTest, RestartLoopsReplayValuesAndCallbacks) {
    int calls = 0, steps = 0;
    Sequence s = Sequence::Create();
    s.Append(Step("A", 1)).AppendCallback([&] { ++calls; });
    s.SetLoops(2).OnStepComplete([&] { ++steps; });
    te.StepTime(1.25f);
    EXPECT_FLOAT_EQ(values[0], 0.25f) << "the second loop starts over";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(steps, 1);
    te.StepTime(0.75f);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsRunBackwards) {
    Sequence s = Sequence::Create();
    s.Append(Step("A", 0.5f, 0)).Append(Step("B", 0.5f, 1));
    s.SetLoops(2, LoopType::Yoyo);
    // 0.25 s into the backward loop the timeline stands at 0.75, which is the middle of B and past
    // the end of A.
    te.StepTime(1.25f);
    EXPECT_EQ(values[1], 0.5f) << "B runs back first";
    EXPECT_EQ(values[0], 1);
    te.StepTime(0.75f);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, TheSequenceDrivesItsTweens) {
    Tween child = Step("A", 1);
    Sequence s = Sequence::Create();
    s.Append(child);
    child.Kill();
    EXPECT_TRUE(child.IsActive()) << "a nested tween ignores its own kill";
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Warning, "driven by the sequence"));
    // After this frame the sequence has started, so the append below is refused with a warning and
    // the duration stays at 1.
    te.Step();
    s.Append(Step("late", 1));
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Warning, "already started"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    s.Kill();
    EXPECT_FALSE(child.IsActive()) << "nested tweens die with their sequence";
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ANestedTargetDestroyedMidwaySitsOutTheRest) {
    bool done = false;
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(tr, 1, 1)).Join(Step("A", 1)).AppendCallback([&] { done = true; });
    // Half a second in, both joined tweens are midway when the object goes. The sequence still
    // reaches 1 s, finishes A and fires the callback.
    te.Step(4);
    eng::Destroy(object);
    te.StepTime(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(values[0], 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequenceTargetKillsAndPausesIt) {
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(tr, 1, 1)).SetTarget(&tr);
    te.Step();
    object->SetActive(false);
    te.Step(4);
    EXPECT_FLOAT_EQ(s.Elapsed(), 0.125f) << "held while its object is inactive";
    object->SetActive(true);
    // The count is 1 although the nested move also works on tr: the sequence counts, its child
    // does not.
    EXPECT_EQ(Tween::Kill(&tr), 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RealTimeSequenceLoopsWhileTheGameIsPaused) {
    // A blink: fade out, then fade back in with a grow and shrink joined to it; three loops.
    float alpha = 1;
    tr.SetLocalScale(eng::Vec3(1));
    int loopsDone = 0;
    Sequence s = Sequence::Create();
    // One loop lasts 0.5 s: the fade out takes 0 to 0.25, and the fade in and both scale tweens
    // share 0.25 to 0.5. Three loops therefore end at 1.5 s, the sum of the two steps below.
    s.Append(Tween::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.25f))
        .Append(Tween::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 1, 0.25f))
        .Join(Tween::Scale(tr, 1.2f, 0.25f))
        .Join(Tween::Scale(tr, 1.0f, 0.25f));
    // SetUpdate(true) puts the sequence on unscaled time; without it nothing would move at time
    // scale 0.
    s.SetLoops(3).SetUpdate(true).OnStepComplete([&] { ++loopsDone; });
    eng::Time::SetTimeScale(0);
    te.StepTime(0.25f);
    EXPECT_EQ(alpha, 0);
    te.StepTime(1.25f);
    EXPECT_EQ(loopsDone, 3);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(tr.localScale(), eng::Vec3(1)) << "the later joined tween wins";
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EmptyAndInstantSequencesFinishAtOnce) {
    int calls = 0;
    Sequence s = Sequence::Create();
    s.AppendCallback([&] { ++calls; }).AppendCallback([&] { ++calls; });
    bool completed = false;
    s.OnComplete([&] { completed = true; });
    // Both callbacks sit at time 0, so a single frame runs them and completes the sequence.
    te.Step();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(s.IsActive());

    Sequence empty = Sequence::Create();
    te.Step();
    EXPECT_FALSE(empty.IsActive());
}

}  // namespace
