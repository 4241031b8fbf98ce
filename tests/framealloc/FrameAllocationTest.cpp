// A steady run frame, drawn offscreen, allocates nothing on the heap: this binary replaces the
// global operator new with one that counts the calls made on the test's own thread (the GL
// driver's raster threads are not ours to count).

#include "engine/app/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "support/OffscreenSurface.h"
#include "support/RenderedRun.h"
#include "support/RunDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <execinfo.h>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

std::atomic<long> g_counted{0};
std::atomic<bool> g_armed{false};
std::thread::id g_countedThread;

// LANESPLIT_ALLOC_TRACE=1 prints the stack of each counted allocation (addr2line reads it).
void Count() {
    if (!g_armed.load(std::memory_order_relaxed) || std::this_thread::get_id() != g_countedThread) return;
    g_counted.fetch_add(1, std::memory_order_relaxed);
    static const bool trace = std::getenv("LANESPLIT_ALLOC_TRACE") != nullptr;
    if (trace) {
        g_armed = false;
        void* frames[32];
        backtrace_symbols_fd(frames, backtrace(frames, 32), 2);
        g_armed = true;
    }
}

}  // namespace

void* operator new(std::size_t n) {
    Count();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    Count();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using test::OutsideLeakChecks;

// Heap allocations on this thread while f runs.
template <class F>
long AllocationsDuring(F&& f) {
    g_countedThread = std::this_thread::get_id();
    g_counted = 0;
    g_armed = true;
    f();
    g_armed = false;
    return g_counted.load();
}

struct Place {
    const char* name;
    Location location;
    TimeOfDay time;
    friend void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }
};

class FrameAllocationTest : public ::testing::TestWithParam<Place>, protected test::RenderedRun {
protected:
    void SetUp() override {
        std::string error;
        if (!Open(640, 360, error)) GTEST_SKIP() << "no offscreen GL: " << error;
    }
    void TearDown() override {
        Close();
    }

};

TEST_P(FrameAllocationTest, SteadyRunFrameAllocatesNothing) {
    const Place& place = GetParam();
    test::RunDriver::Setup setup{GameMode::Endless, place.location, place.time, DifficultyMode::TwoWay};
    setup.reviveOnCrash = true;
    bool started = false;
    OutsideLeakChecks([&] { started = driver->Start(setup); });
    ASSERT_TRUE(started);
    ASSERT_FALSE(render->IsNull());
    const float line = driver->LineBetweenLanes();
    // Traffic grows to its target, every pool (cars, sounds) has handed out all it will, and
    // every shader variant the view needs is compiled.
    OutsideLeakChecks([&] { driver->Ride(40, line); });
    long allocations = 0;
    OutsideLeakChecks([&] { allocations = AllocationsDuring([&] { driver->Ride(4, line); }); });
    EXPECT_GT(render->renderer().Stats().drawCalls, 10) << "the run was drawn";
    EXPECT_EQ(allocations, 0) << "heap allocations in 200 steady rendered frames";
}

INSTANTIATE_TEST_SUITE_P(Runs, FrameAllocationTest,
                         ::testing::Values(Place{"CityNight", Location::City, TimeOfDay::Night},
                                           Place{"HighwayNoon", Location::Highway, TimeOfDay::Noon}),
                         [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace
