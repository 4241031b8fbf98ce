// 1,000 running tweens: the cost of advancing them each frame, and whether a steady frame (or
// making a tween from a warm pool) touches the heap.

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>


namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60;

struct Bench {
    eng::Engine engine;
    // One slot for each plain-value tween, which is every fourth of the thousand, so 250 floats.
    // The tweens keep raw pointers into this buffer, so it must not be resized once they exist.
    std::vector<float> values = std::vector<float>(kTweens / 4, 0.0f);

    Bench() {
        eng::Log::SetConsoleEnabled(false);
        engine.Scenes().CreateScene("Bench");
        eng::TweenManager::Install(engine);
        // A mix of what the game runs: moves, scales, turns and plain values, all endless.
        for (int i = 0; i < kTweens; ++i) {
            eng::Transform& t = eng::GameObject::Create("o")->transform();
            eng::Tween tween;
            switch (i % 4) {
                case 0: tween = eng::Tween::LocalMove(t, {1, 2, 3}, 1.5f); break;
                case 1: tween = eng::Tween::Scale(t, 1.2f, 1.5f).SetEase(eng::Ease::Flash); break;
                case 2: tween = eng::Tween::LocalRotate(t, {0, 90, 0}, 2); break;
                default: {
                    // i = 3 takes slot 0, i = 7 slot 1 and i = 999 slot 249, the last one, so no
                    // two tweens write the same float.
                    float* v = &values[size_t(i / 4)];
                    tween = eng::Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1, 0.5f).SetUpdate(true);
                }
            }
            // Without endless loops the 0.5 second tweens would end after about 30 frames, and the
            // measured load would shrink as the benchmark ran.
            tween.SetLoops(-1, eng::LoopType::Yoyo);
        }
        for (int i = 0; i < 10; ++i) engine.Frame(kFrame);  // every tween started
    }
};

void BM_TweenTick(benchmark::State& state) {
    Bench s;
    // Fetched after Bench is built, because its constructor installs the manager.
    eng::TweenManager& m = eng::TweenManager::Instance();
    long before = bench::Allocations();
    // Ticks the manager directly, leaving out the rest of the engine's frame, which
    // BM_FrameWithTweens includes.
    for (auto _ : state) m.Tick(kFrame, kFrame);
    long after = bench::Allocations();
    // An average over the whole run: 5 allocations in 1,000 iterations show as 0.005, so a rare
    // buffer growth still gives a nonzero figure.
    state.counters["allocs_per_frame"] = double(after - before) / double(state.iterations());
    state.counters["tweens"] = double(m.ActiveCount());
    benchmark::DoNotOptimize(s.values.data());
}
BENCHMARK(BM_TweenTick)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTweens(benchmark::State& state) {
    Bench s;
    long before = bench::Allocations();
    for (auto _ : state) s.engine.Frame(kFrame);
    long after = bench::Allocations();
    state.counters["allocs_per_frame"] = double(after - before) / double(state.iterations());
    state.counters["tweens"] = double(eng::TweenManager::Instance().ActiveCount());
}
BENCHMARK(BM_FrameWithTweens)->Unit(benchmark::kMicrosecond);

// Ten short tweens made and finished each frame on top of the thousand: records come from the pool.
void BM_ChurnFromWarmPool(benchmark::State& state) {
    Bench s;
    eng::Transform& t = eng::GameObject::Create("churn")->transform();
    auto make = [&t] {
        for (int i = 0; i < 10; ++i) eng::Tween::LocalMoveX(t, float(i), kFrame);
    };
    // These rounds let the pool grow to its peak before the first count is read; otherwise that
    // growth would be charged to the steady frames.
    for (int i = 0; i < 10; ++i) {
        make();
        s.engine.Frame(kFrame);
    }
    long before = bench::Allocations();
    for (auto _ : state) {
        make();
        s.engine.Frame(kFrame);
    }
    long after = bench::Allocations();
    state.counters["allocs_per_frame"] = double(after - before) / double(state.iterations());
    // A capacity that climbs with the number of iterations would mean finished records are not
    // being reused.
    state.counters["pool"] = double(eng::TweenManager::Instance().PoolCapacity());
}
BENCHMARK(BM_ChurnFromWarmPool)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
