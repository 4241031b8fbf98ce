/*
 * Drives routines one engine frame at a time and checks when they resume, what stops them and that
 * none stay registered. The coroutines write to a log, flag or counter owned by the test, which
 * reads it after a known number of steps. A frame lasts 0.1 s, so a step count is also a length of
 * time.
 */
#include "support/TestEngine.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Host : public eng::Component {};

class RoutineTest : public ::testing::Test {
public:
    // Declared before host, because members are initialised in this order and host is created
    // through the engine.
    test::TestEngine te{test::TestEngine::Options{.registerGame = false, .frameTime = 0.1f}};
    Host* host = te.Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;
};

// The coroutine keeps the reference across its waits, so the log has to outlive the routine, not
// just this call.
eng::Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await eng::NextFrame();
    log.push_back("frame");
    co_await eng::WaitSeconds(0.25);
    log.push_back("scaled");
}

TEST_F(RoutineTest, StartsSynchronouslyAndResumesAfterWaits) {
    eng::RoutineHandle h = host->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    EXPECT_TRUE(h.IsRunning());
    // The first step ends NextFrame and begins the 0.25 s wait. Two more make 0.2 s, and the third
    // passes the limit at 0.3 s.
    te.Step();
    EXPECT_EQ(log.back(), "frame");
    te.Step(2);  // 0.2 s of the 0.25 s
    EXPECT_EQ(log.back(), "frame");
    te.Step();
    EXPECT_EQ(log.back(), "scaled");
    EXPECT_FALSE(h.IsRunning());
}

eng::Routine Timed(bool real, bool& done) {
    if (real)
        co_await eng::WaitRealSeconds(0.3);
    else
        co_await eng::WaitSeconds(0.3);
    done = true;
}

TEST_F(RoutineTest, ScaledWaitsPauseAtTimeScaleZeroRealOnesDoNot) {
    bool scaledDone = false, realDone = false;
    host->StartRoutine(Timed(false, scaledDone));
    host->StartRoutine(Timed(true, realDone));
    // Five frames bring 0.5 s of real time and no scaled time. The scaled wait gets its 0.3 s from
    // the four frames after the scale is back at 1.
    eng::Time::SetTimeScale(0);
    te.Step(5);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    eng::Time::SetTimeScale(1);
    te.Step(4);
    EXPECT_TRUE(scaledDone);
}

eng::Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await eng::NextFrame();
    }
}

TEST_F(RoutineTest, StopAndDeathWithTheHost) {
    struct Case {
        const char* what;
        // The ways to end a routine differ in timing: destroying the host takes effect at the end
        // of the frame, so one more tick is allowed after it.
        std::function<void(RoutineTest&, eng::RoutineHandle&)> kill;
    };
    const std::vector<Case> cases = {
        {"handle stop", [](RoutineTest&, eng::RoutineHandle& h) { h.Stop(); }},
        {"host deactivated", [](RoutineTest& t, eng::RoutineHandle&) { t.host->gameObject().SetActive(false); }},
        {"host destroyed", [](RoutineTest& t, eng::RoutineHandle&) { eng::Destroy(t.host); }},
        {"stop all", [](RoutineTest& t, eng::RoutineHandle&) { t.host->StopAllRoutines(); }},
    };
    for (auto& c : cases) {
        if (!host) host = te.Create("Host")->AddComponent<Host>();
        // Tells after the kill whether the host is gone. If so, the next case creates another; if
        // not, it is made active again.
        eng::Ref<Host> hostRef(host);
        int ticks = 0;
        eng::RoutineHandle h = host->StartRoutine(Forever(ticks));
        te.Step(2);
        // One tick at the start and one for each of the two frames.
        EXPECT_EQ(ticks, 3) << c.what;
        c.kill(*this, h);
        te.Step();  // a destroyed host goes at the end of this frame
        const int after = ticks;
        EXPECT_LE(after, 4) << c.what;
        te.Step(3);
        EXPECT_EQ(ticks, after) << c.what << ": never resumes";
        EXPECT_FALSE(h.IsRunning()) << c.what;
        if (!hostRef)
            host = nullptr;
        else
            host->gameObject().SetActive(true);
    }
    EXPECT_EQ(te.engine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, DisabledComponentKeepsItsRoutines) {
    int ticks = 0;
    host->StartRoutine(Forever(ticks));
    // Disabling the component differs from deactivating its object, which ends the routines in the
    // test above.
    host->SetEnabled(false);
    te.Step(2);
    EXPECT_EQ(ticks, 3);
}

eng::Routine Child(std::vector<std::string>& log) {
    log.push_back("child-begin");
    co_await eng::WaitSeconds(0.2);
    log.push_back("child-end");
}

eng::Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent-begin");
    // The child runs to its first wait inside the parent's start, and the parent goes on in the
    // same step in which the child ends.
    co_await Child(log);
    log.push_back("parent-end");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    te.Step();
    EXPECT_EQ(log.size(), 2u);
    te.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

eng::Routine UntilFlag(const bool& flag, int& resumed) {
    co_await eng::WaitUntil([&] { return flag; });
    ++resumed;
    co_await eng::WaitWhile([&] { return flag; });
    ++resumed;
}

TEST_F(RoutineTest, PredicateWaits) {
    bool flag = false;
    int resumed = 0;
    host->StartRoutine(UntilFlag(flag, resumed));
    te.Step(3);
    EXPECT_EQ(resumed, 0);
    flag = true;
    // The second wait begins in this step while the flag is still true, so the count stops at 1.
    te.Step();
    EXPECT_EQ(resumed, 1);
    flag = false;
    te.Step();
    EXPECT_EQ(resumed, 2);
}

TEST_F(RoutineTest, RoutineWithoutWaitsFinishesAtStart) {
    auto once = [](int& n) -> eng::Routine {
        // The counter comes in as a parameter, which is kept in the coroutine frame; a capture
        // would live in the lambda object instead.
        ++n;
        co_return;
    };
    int n = 0;
    eng::RoutineHandle h = host->StartRoutine(once(n));
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(te.engine().Routines().Count(), 0u);
}

}  // namespace
