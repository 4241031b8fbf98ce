// Broadcast cost of the event bus: ten listeners, as a busy HUD event has. Each run also counts
// heap allocations during the broadcasts, which should stay at zero.

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>


namespace {

constexpr int kListeners = 10;

struct Gauge {
    float sum = 0;
    void OnSpeed(float kmh) { sum += kmh; }
};

class SpeedView : public eng::Component {
public:
    float sum = 0;
    void OnSpeed(float kmh) { sum += kmh; }
};

struct Popup {
    int score;
    float x, y;
    std::string text;
};

template <class Run>
void Measure(benchmark::State& state, Run run) {
    long before = bench::Allocations();
    int64_t broadcasts = 0;
    for (auto _ : state) {
        run();
        ++broadcasts;
    }
    state.counters["allocs/broadcast"] = double(bench::Allocations() - before) / double(broadcasts ? broadcasts : 1);
    state.SetItemsProcessed(broadcasts);
}

// Plain owners with member handlers.
void BM_Broadcast10Members(benchmark::State& state) {
    SingletonRegistry::DestroyAll();
    EventBus& bus = EventBus::Instance();
    std::vector<Gauge> gauges(kListeners);
    for (Gauge& g : gauges) bus.AddListener(Events::MotoCurrentSpeed, &g, &Gauge::OnSpeed);
    float speed = 1.0f;
    Measure(state, [&] { bus.Broadcast(Events::MotoCurrentSpeed, speed); });
    benchmark::DoNotOptimize(gauges[0].sum);
}
BENCHMARK(BM_Broadcast10Members);

// Components as owners: each call first checks that its owner still lives.
void BM_Broadcast10Components(benchmark::State& state) {
    eng::Log::SetConsoleEnabled(false);
    eng::Engine engine;
    engine.Scenes().CreateScene("Bench");
    SingletonRegistry::DestroyAll();
    EventBus& bus = EventBus::Instance();
    std::vector<SpeedView*> views;
    for (int i = 0; i < kListeners; ++i) {
        SpeedView* v = eng::GameObject::Create("View")->AddComponent<SpeedView>();
        bus.AddListener(Events::MotoCurrentSpeed, v, &SpeedView::OnSpeed);
        views.push_back(v);
    }
    float speed = 1.0f;
    Measure(state, [&] { bus.Broadcast(Events::MotoCurrentSpeed, speed); });
    benchmark::DoNotOptimize(views[0]->sum);
    SingletonRegistry::DestroyAll();
}
BENCHMARK(BM_Broadcast10Components);

// Lambdas, no arguments.
void BM_Broadcast10Lambdas(benchmark::State& state) {
    SingletonRegistry::DestroyAll();
    EventBus& bus = EventBus::Instance();
    int hits = 0;
    for (int i = 0; i < kListeners; ++i) bus.AddListener(Events::OnGameCtrl, [&hits] { ++hits; });
    Measure(state, [&] { bus.Broadcast(Events::OnGameCtrl); });
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Broadcast10Lambdas);

// A record payload, passed by reference to every listener.
void BM_Broadcast10Records(benchmark::State& state) {
    SingletonRegistry::DestroyAll();
    EventBus& bus = EventBus::Instance();
    int total = 0;
    for (int i = 0; i < kListeners; ++i)
        bus.AddListener(Events::AddScore, [&total](const Popup& p) { total += p.score; });
    const Popup popup{250, 0.5f, 0.5f, "Overtake"};
    Measure(state, [&] { bus.Broadcast(Events::AddScore, popup); });
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_Broadcast10Records);

// A name that nobody listens to: the price of the lookup alone.
void BM_BroadcastUnheard(benchmark::State& state) {
    SingletonRegistry::DestroyAll();
    EventBus& bus = EventBus::Instance();
    Measure(state, [&] { bus.Broadcast(Events::AccelerationX); });
}
BENCHMARK(BM_BroadcastUnheard);

}  // namespace

BENCHMARK_MAIN();
