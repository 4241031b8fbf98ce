// Frame cost of the renderer at 1280x720 offscreen (Mesa llvmpipe here): the render test scene
// grown to 300 mesh renderers with fog, bend, one directional and four spot lights and 2,000
// rain particles, beside the empty-frame floor (clear and present) measured in the same run.
// Counters: draw calls, triangles, heap allocations per steady frame, our own culling/sorting/
// batching time and the wall time of the whole render call. Each frame ends with glFinish so
// the GPU's share is in the time. LANESPLIT_BENCH_WINDOW=1 draws into a real window (run it under
// xvfb-run) instead of the offscreen surface.

#include "engine/app/RenderTestScene.h"
#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderFields.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "bench/AllocationCounter.h"
#include "bench/CpuClock.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

struct Rig {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::RenderSystem> render;
    std::unique_ptr<eng::AudioSystem> audio;

    Rig() {
        eng::Log::SetLevel(eng::LogLevel::Warning);
        eng::WindowConfig wc;
        const char* inWindow = std::getenv("LANESPLIT_BENCH_WINDOW");
        wc.offscreen = !(inWindow && *inWindow == '1');
        wc.vsync = false;
        std::string error;
        window = eng::Window::Create(wc, error);
        eng::EngineConfig config;
        config.headless = false;
        config.extraAssetRoots.push_back(std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path() / "tests" / "assets");
        engine = std::make_unique<eng::Engine>(std::move(config));
        eng::RegisterRender(engine->Registry());
        eng::RegisterAudio(engine->Registry());
        eng::RenderTestScene::Register(engine->Registry());
        render = std::make_unique<eng::RenderSystem>(*engine, window.get());
        audio = std::make_unique<eng::AudioSystem>(*engine, eng::AudioConfig{true, {}});
    }
    ~Rig() {
        render.reset();
        audio.reset();
        engine.reset();
        window.reset();
    }
    bool Ready() const { return window && render && !render->IsNull(); }

    // The render test scene with this many cars (three renderers each) and roadside props.
    eng::Scene& LoadScene(int cars, int props) {
        eng::SceneManager& sm = engine->Scenes();
        sm.UnloadAllButPersistent();
        eng::RenderSettings::Reset();
        eng::Scene& scene = sm.CreateScene("Bench");
        sm.SetActiveScene(&scene);
        auto asset = engine->Assets().LoadNow<eng::SceneAsset>("scenes/RenderTest");
        if (!asset) return scene;
        eng::SceneAsset copy = *asset;
        for (auto& node : copy.objects)
            if (node.value("name", "") == "RenderTest") {
                node["components"][0]["cars"] = cars;
                node["components"][0]["props"] = props;
            }
        eng::BuildScene(copy, scene);
        return scene;
    }
    void Frame() {
        engine->Frame(1.0f / 60.0f);
        glFinish();
    }
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

struct CpuMeter {
    double start = bench::ProcessCpuSeconds();
    double PerIterationMs(const benchmark::State& state) const {
        return state.iterations() ? (bench::ProcessCpuSeconds() - start) * 1000.0 / double(state.iterations()) : 0.0;
    }
};

// Heap allocations per frame over the measured frames.
struct AllocationMeter {
    long start = bench::Allocations();
    double PerIteration(const benchmark::State& state) const {
        return state.iterations() ? double(bench::Allocations() - start) / double(state.iterations()) : 0.0;
    }
};

void Report(benchmark::State& state, const eng::RenderStats& s) {
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["batches"] = s.batches;
    state.counters["triangles"] = s.triangles;
    state.counters["renderers"] = double(eng::RenderWorld::Get().meshRenderers.Size());
    state.counters["particles"] = s.particles;
    state.counters["prepareMs"] = s.prepareMs;
    state.counters["renderCallMs"] = s.cpuMs;
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EmptyFrame(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.Ready()) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    eng::SceneManager& sm = rig.engine->Scenes();
    sm.UnloadAllButPersistent();
    eng::Scene& scene = sm.CreateScene("Empty");
    sm.SetActiveScene(&scene);
    auto* cam = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    cam->SetClearFlags(eng::CameraClear::SolidColor);
    for (int i = 0; i < 5; ++i) rig.Frame();
    CpuMeter cpu;
    AllocationMeter allocs;
    for (auto _ : state) rig.Frame();
    state.counters["allocs_per_frame"] = allocs.PerIteration(state);
    state.counters["allThreadsCpuMs"] = cpu.PerIterationMs(state);
    Report(state, rig.render->renderer().Stats());
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Arg 0: the scene as asked of the renderer: 300 renderers (30 cars of three, 205 roadside props,
// the road, the rider, three lamp posts), fog, bend, the sun and four spot lights, 2,000 rain
// particles, sky and flares. Arg 1 adds the post-processing of the top quality tiers (bloom and
// colour temperature); 2 and 3 take away the spot lights or the particles.
void BM_TestScene(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.Ready()) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    rig.LoadScene(30, 205);
    int variant = int(state.range(0));
    for (int i = 0; i < 20; ++i) rig.Frame();  // the rain fills up to its 2,000
    if (variant != 1)
        for (eng::PostProcessVolume* v : eng::RenderWorld::Get().volumes.Items()) v->isGlobal = false;
    if (variant == 2) {
        std::vector<eng::Light*> lights = eng::RenderWorld::Get().lights.Items();
        for (eng::Light* l : lights)
            if (l->type() == eng::LightType::Spot) l->SetEnabled(false);
    }
    if (variant == 3) {
        std::vector<eng::ParticleSystem*> ps = eng::RenderWorld::Get().particleSystems.Items();
        for (eng::ParticleSystem* p : ps) p->SetEnabled(false);
    }
    for (int i = 0; i < 5; ++i) rig.Frame();  // every shader variant the view needs is compiled
    CpuMeter cpu;
    AllocationMeter allocs;
    for (auto _ : state) rig.Frame();
    state.counters["allocs_per_frame"] = allocs.PerIteration(state);
    state.counters["allThreadsCpuMs"] = cpu.PerIterationMs(state);
    Report(state, rig.render->renderer().Stats());
    state.SetLabel(variant == 0 ? "scene" : variant == 1 ? "scene+post" : variant == 2 ? "no_spots" : "no_particles");
}
BENCHMARK(BM_TestScene)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Fill rate of the built-in mesh shaders: ten full-screen quads, each its own draw, far to near.
void BM_Fill(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.Ready()) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    eng::SceneManager& sm = rig.engine->Scenes();
    sm.UnloadAllButPersistent();
    eng::RenderSettings::Reset();
    eng::Scene& scene = sm.CreateScene("Fill");
    sm.SetActiveScene(&scene);
    auto* cam = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    cam->SetClearFlags(eng::CameraClear::SolidColor);
    const char* shader = state.range(0) == 0 ? "Unlit" : state.range(0) == 1 ? "Lit" : "Fallback";
    auto mat = std::make_shared<eng::Material>(eng::ShaderLibrary::Find(shader));
    auto quad = eng::BuiltinMesh("Quad");
    for (int i = 0; i < 10; ++i) {
        auto* g = eng::GameObject::Create("Q");
        g->transform().SetPosition({0, 0, 20.0f - float(i)});
        g->transform().SetLocalScale({40, 40, 1});
        g->transform().SetLocalEulerAngles({0, 180, 0});
        auto* r = g->AddComponent<eng::MeshRenderer>();
        r->SetMesh(quad);
        r->SetSharedMaterial(mat);
        r->SetPropertyFloat("_Unbatched", float(i));
    }
    for (int i = 0; i < 5; ++i) rig.Frame();
    CpuMeter cpu;
    for (auto _ : state) rig.Frame();
    state.counters["allThreadsCpuMs"] = cpu.PerIterationMs(state);
    state.SetLabel(shader);
}
BENCHMARK(BM_Fill)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
