// One frame of a scene with 1,000 updating components and 100 live routines, and whether a
// steady frame touches the heap.

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>


namespace {

// Measures a whole engine frame under a fixed load and divides the heap allocations made meanwhile
// by the number of frames. BM_Frame puts Spin on 1,000 objects and starts the coroutines from
// Ticker and Waiter on one Host, with both kinds adding to the same local counter. Some untimed
// frames run before the first allocation reading, or start-up work would count as steady cost.
class Spin : public eng::Component {
public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

class Host : public eng::Component {};

eng::Routine Ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await eng::NextFrame();
    }
}

eng::Routine Waiter(int& ticks) {
    for (;;) {
        ++ticks;
        // Three frames of 1/60 s make 0.05 s, so a Waiter resumes on roughly every third frame.
        co_await eng::WaitSeconds(0.05);
    }
}

void BM_Frame(benchmark::State& state) {
    eng::Log::SetConsoleEnabled(false);
    eng::Engine engine;
    engine.Scenes().CreateScene("Bench");
    for (int i = 0; i < 1000; ++i) eng::GameObject::Create("o")->AddComponent<Spin>();
    Host* host = eng::GameObject::Create("host")->AddComponent<Host>();
    int ticks = 0;
    // Odd i starts a Ticker and even i a Waiter, 50 of each.
    for (int i = 0; i < 100; ++i) host->StartRoutine(i % 2 ? Ticker(ticks) : Waiter(ticks));
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);  // reach the steady state

    long before = bench::Allocations();
    for (auto _ : state) engine.Frame(1.0f / 60);
    long after = bench::Allocations();
    state.counters["allocs_per_frame"] = double(after - before) / double(state.iterations());
    state.counters["routines"] = double(engine.Routines().Count());
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
