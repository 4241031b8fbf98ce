// Scene teardown: unloading a scene of many root objects (bare, or each with an updating
// component), and destroying them all in one frame in creation order (the worst order for a root
// list kept as an array). All should grow linearly.

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// What most live objects carry: a component in the update list.
class Mover : public eng::Component {
public:
    float x = 0;
    void Update() override { x += 1; }
};

eng::Scene& Populate(eng::Engine& engine, int roots, bool withUpdate = false) {
    eng::Scene& scene = engine.Scenes().CreateScene("Teardown");
    engine.Scenes().SetActiveScene(&scene);
    for (int i = 0; i < roots; ++i) {
        eng::GameObject* g = scene.CreateObject("root");
        if (withUpdate) g->AddComponent<Mover>();
    }
    // Past the first frame, so every Start has run, as in a scene that has been playing.
    if (withUpdate) engine.Frame(1.0f / 60);
    return scene;
}

void BM_UnloadSceneRoots(benchmark::State& state) {
    eng::Log::SetConsoleEnabled(false);
    eng::Engine engine;
    const int roots = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        eng::Scene& scene = Populate(engine, roots);
        state.ResumeTiming();
        engine.Scenes().UnloadScene(&scene);
    }
    state.SetItemsProcessed(state.iterations() * roots);
}
BENCHMARK(BM_UnloadSceneRoots)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_UnloadSceneRootsWithUpdate(benchmark::State& state) {
    eng::Log::SetConsoleEnabled(false);
    eng::Engine engine;
    const int roots = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        eng::Scene& scene = Populate(engine, roots, true);
        state.ResumeTiming();
        engine.Scenes().UnloadScene(&scene);
    }
    state.SetItemsProcessed(state.iterations() * roots);
}
BENCHMARK(BM_UnloadSceneRootsWithUpdate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DestroyRootsFrontToBack(benchmark::State& state) {
    eng::Log::SetConsoleEnabled(false);
    eng::Engine engine;
    const int roots = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        eng::Scene& scene = Populate(engine, roots);
        std::vector<eng::GameObject*> all = scene.RootObjects();
        state.ResumeTiming();
        for (eng::GameObject* g : all) eng::Destroy(g);
        engine.Frame(1.0f / 60);
        benchmark::DoNotOptimize(scene.RootObjects().size());
        state.PauseTiming();
        engine.Scenes().UnloadScene(&scene);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * roots);
}
BENCHMARK(BM_DestroyRootsFrontToBack)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
