// The step queue: order, progress, synchronous and late finishes, nesting, release.

#include "CoreFixture.h"

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LoadingStep.h"
#include "core/ProcessQueue.h"
#include "core/ProcessStep.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Finishes inside Execute (sync) or when the test says so.
class ScriptedStep : public ProcessStep {
public:
    ScriptedStep(std::string name, std::vector<std::string>& log, bool sync) : name(std::move(name)), log(log), sync(sync) {}
    void Execute() override {
        log.push_back("run " + name);
        // Finishing here re-enters the queue while Execute is still on the stack, which is the
        // synchronous path under test.
        if (sync) Finish();
    }
    std::string name;
    // Refers to the fixture's log, so steps and their queue write into one sequence and their
    // order can be compared.
    std::vector<std::string>& log;
    bool sync;
};

class ProcessQueueTest : public CoreFixture {
protected:
    std::vector<std::string> log;
    std::vector<float> progress;
    ProcessQueue::Progress Record() {
        return [this](float p) { progress.push_back(p); };
    }
    // Returned as a shared pointer of the concrete type, so a test can keep its own hold on a
    // queued step and finish it later.
    std::shared_ptr<ScriptedStep> Step(const std::string& name, bool sync = true) {
        return std::make_shared<ScriptedStep>(name, log, sync);
    }
    IProcessStep::Callback Done() {
        return [this] { log.push_back("done"); };
    }
};

// The queue reports 0 at the start, then 1 - waiting/Total before each step, then 1 at the end.
// With 4 steps, three wait behind the first, giving 1 - 3/4 = 0.25. Before the last none waits,
// giving 1, and the closing report repeats it. An empty queue reports just 0 and 1 and still calls
// done.
TEST_F(ProcessQueueTest, ProgressBeforeEachStepAndTwiceOneAtTheEnd) {
    struct Case {
        int steps;
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        {0, {0, 1}},
        {1, {0, 1, 1}},
        {2, {0, 0.5f, 1, 1}},
        {4, {0, 0.25f, 0.5f, 0.75f, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        progress.clear();
        log.clear();
        ProcessQueue queue(Record());
        for (int i = 0; i < c.steps; ++i) queue.Enqueue(Step(std::to_string(i)));
        queue.Run(Done());
        EXPECT_EQ(progress, c.expected);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "done");
        // Total keeps the number enqueued; running the steps does not count it down.
        EXPECT_EQ(queue.Total, c.steps);
    }
}

TEST_F(ProcessQueueTest, LateStepsHoldTheQueueUntilTheyFinish) {
    ProcessQueue queue(Record());
    auto first = Step("a", false);
    auto second = Step("b", false);
    queue.Enqueue(first);
    queue.Enqueue(second);
    queue.Run(Done());
    // The second step must not start while the first is unfinished, even though Run has already
    // returned.
    EXPECT_EQ(log, (std::vector<std::string>{"run a"}));
    first->Finish();
    first->Finish();  // a second report is dropped: the callback was let go
    EXPECT_EQ(log, (std::vector<std::string>{"run a", "run b"}));
    second->Finish();
    EXPECT_EQ(log, (std::vector<std::string>{"run a", "run b", "done"}));
    EXPECT_EQ(progress, (std::vector<float>{0, 0.5f, 1, 1}));
}

TEST_F(ProcessQueueTest, StepsAddedWhileRunningJoinTheRunWithProgressClampedToZero) {
    ProcessQueue queue(Record());
    auto first = Step("a", false);
    queue.Enqueue(first);
    queue.Run(Done());
    // The first step is still outstanding, so these join the current run instead of waiting for
    // another Run.
    queue.Enqueue(Step("b"));
    queue.Enqueue(Step("c"));
    queue.Enqueue(Step("d"));
    first->Finish();
    // Total stays 1: before b two wait (1 - 2/1 < 0), before c one (0), before d none (1).
    EXPECT_EQ(progress, (std::vector<float>{0, 1, 0, 0, 1, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"run a", "run b", "run c", "run d", "done"}));
}

TEST_F(ProcessQueueTest, QueuesNestAndARerunHasNoProgressCallbackLeft) {
    ProcessQueue outer(Record());
    // A queue is itself a step, so it can be enqueued in another. Its own progress goes to the log
    // as whole percentages, to show where it falls among the outer steps.
    auto inner = std::make_shared<ProcessQueue>([this](float p) { log.push_back("inner " + std::to_string(int(p * 100))); });
    inner->Enqueue(Step("x"));
    outer.Enqueue(Step("a"));
    outer.Enqueue(inner);
    outer.Run(Done());
    // The outer queue reaches "done" only after the inner one has made its closing report.
    EXPECT_EQ(log, (std::vector<std::string>{"run a", "inner 0", "inner 100", "run x", "inner 100", "done"}));

    log.clear();
    progress.clear();
    // A finished queue can be filled and run again. The progress callback from the constructor is
    // gone after the first run, while the completion callback is the one passed to this Run.
    outer.Enqueue(Step("b"));
    outer.Run([this] { log.push_back("done again"); });
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"run b", "done again"}));
}

TEST_F(ProcessQueueTest, AQueueGoneBeforeALateStepFinishesIsNotCalled) {
    auto step = Step("a", false);
    {
        // The scope destroys the queue while its step is unfinished; the test's own pointer keeps
        // the step alive. The late finish must then reach neither the queue nor its completion
        // callback.
        ProcessQueue queue;
        queue.Enqueue(step);
        queue.Run(Done());
    }
    step->Finish();
    EXPECT_EQ(log, (std::vector<std::string>{"run a"}));
}

// Reports first and finishes last, because finishing lets the queue move on to its completion
// callback.
class ReportingStep : public LoadingStep {
public:
    void Execute() override {
        ReportProgress(0.3f);
        ReportText("hello");
        Finish();
    }
};

TEST_F(ProcessQueueTest, LoadingStepsReportOnTheBus) {
    // The recorders name the argument types the step sends, since a listener with another
    // signature would not match the event.
    engine.RecordEvent<float>(Events::ProgressUpdate);
    engine.RecordEvent<std::string>(Events::ProgressLoadingTxt);
    ProcessQueue queue;
    queue.Enqueue(std::make_shared<ReportingStep>());
    queue.Run(Done());
    // Exactly two events: the queue adds no progress broadcasts of its own.
    EXPECT_EQ(engine.events(), (std::vector<std::string>{"progressUpdate_Event(0.3)", "progressLoadingTxt_Event(hello)"}));
    EXPECT_EQ(log.back(), "done");
}

}  // namespace
