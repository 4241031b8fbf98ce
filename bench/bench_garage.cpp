// The garage as the player sees it, through the direct start into "Main" on the shipped assets.
//
// - BM_GarageFrame: one frame offscreen of the showcase turning the bike, the top bar and the
//   store with every tile, at 1280x720 (arg 0) and 2400x1080 (arg 1), with its draw calls.
// - BM_GarageEmptyFrame: the empty-frame floor of the same renderer (clear and present).
// - BM_StoreFirstOpen: frame CPU time from UIManager.Open to the store's callback with its
//   tiles, the first opening of the screen in a fresh engine (headless).

#include "core/SingletonRegistry.h"
#include "core/UIManager.h"
#include "data/PlayerDataStore.h"
#include "engine/app/EngineModules.h"
#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameRegistry.h"
#include "gameplay/DirectStart.h"
#include "gameplay/showcase/MainMouseOrbit.h"
#include "gameplay/showcase/SceneMainCtrol.h"
#include "screens/U_Store.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

// Times the garage scene in a full engine, drawn offscreen or headless. GarageRig builds the
// engine and its modules, Boot runs frames until the showcase has a model, and OpenStore, called
// on a booted rig, runs more until the store is filled. The frame benchmarks time single frames
// after a settling period, while the store benchmark takes no window and rebuilds the rig for each
// round. Singletons are shared by the process, so rigs must follow one another and not overlap.
constexpr float kFrame = 1.0f / 60;
constexpr std::pair<int, int> kSizes[] = {{1280, 720}, {2400, 1080}};

// Keeps one window per size for the life of the process, so a benchmark that runs again at the
// same size reuses it. Returns null when creation failed; the entry then stays empty and the next
// call tries again. The map owns the window, not the caller.
eng::Window* OffscreenWindow(int w, int h) {
    static std::map<std::pair<int, int>, std::unique_ptr<eng::Window>> windows;
    auto& window = windows[{w, h}];
    if (!window) {
        eng::WindowConfig wc;
        wc.offscreen = true;
        wc.vsync = false;
        wc.width = w;
        wc.height = h;
        std::string error;
        window = eng::Window::Create(wc, error);
    }
    return window.get();
}

class GarageRig {
public:
    GarageRig(eng::Window* window, int w, int h) {
        eng::Log::SetLevel(eng::LogLevel::Error);
        eng::Log::SetConsoleEnabled(false);
        SingletonRegistry::DestroyAll();
        eng::Screen::SetSize(w, h);
        eng::EngineConfig config;
        // A null window selects headless mode, which the store benchmark uses.
        config.headless = window == nullptr;
        config.seed = 7;
        engine = std::make_unique<eng::Engine>(std::move(config));
        render = std::make_unique<eng::RenderSystem>(*engine, window);
        audio = std::make_unique<eng::AudioSystem>(*engine, eng::AudioConfig{true, {}});
        eng::InstallEngineModules(*engine);
        game::RegisterGame(*engine);
    }
    // Singletons go first, while the engine still exists, then the render and audio systems, which
    // were built on a reference to the engine, and then the engine itself. The second sweep
    // removes singletons that came back during the teardown, so the next rig starts without them.
    ~GarageRig() {
        SingletonRegistry::DestroyAll();
        render.reset();
        audio.reset();
        engine.reset();
        SingletonRegistry::DestroyAll();
    }

    // Waits in two stages: up to 3,000 frames (50 s of game time) for the start callback, then up
    // to 600 (10 s) for the showcase. The callback alone is not success: the result is true once a
    // model is shown and nothing is loading.
    bool Boot() {
        PlayerDataStore::Instance().LoadAll();
        bool started = false;
        DirectStart::Options o;
        o.scene = "scenes/Main";
        o.hudStandIn = false;
        o.onStarted = [&started] { started = true; };
        DirectStart::Run(o);
        for (int i = 0; i < 3000 && !started; ++i) engine->Frame(kFrame);
        for (int i = 0; i < 600; ++i) {
            SceneMainCtrol* s = SceneMainCtrol::TryGetInstance();
            if (s && s->ShownModel() && !s->IsLoading()) return true;
            engine->Frame(kFrame);
        }
        return false;
    }

    // Both the callback and ItemsReady are checked, since an opened screen need not have its tiles
    // yet. Gives up after 600 frames, 10 s of game time.
    bool OpenStore() {
        bool opened = false;
        UIManager::Instance().Open<U_Store>([&opened](U_Store*) { opened = true; }, int(UILayer::Top));
        for (int i = 0; i < 600; ++i) {
            U_Store* s = UIManager::Instance().Get<U_Store>();
            if (opened && s && s->ItemsReady()) return true;
            engine->Frame(kFrame);
        }
        return false;
    }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::RenderSystem> render;
    std::unique_ptr<eng::AudioSystem> audio;
};

void BM_GarageFrame(benchmark::State& state) {
    const auto [w, h] = kSizes[state.range(0)];
    eng::Window* window = OffscreenWindow(w, h);
    if (!window) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    GarageRig rig(window, w, h);
    if (!rig.Boot() || !rig.OpenStore()) {
        state.SkipWithError("the garage did not open");
        return;
    }
    UIManager::Instance().Open("U_TopBar", int(UILayer::Mid), {}, {});
    SceneMainCtrol::Instance().MoveCamera(SceneMainCtrol::kStoreView);
    if (MainMouseOrbit* orbit = SceneMainCtrol::Instance().mo.Get()) orbit->StopDrag();
    for (int i = 0; i < 120; ++i) {
        rig.engine->Frame(kFrame);
        glFinish();
    }
    for (auto _ : state) {
        rig.engine->Frame(kFrame);
        // Waits until the GL commands are complete, so the measured time includes the drawing and
        // not just the handing over of commands. Such a wait need not use CPU time, hence
        // UseRealTime below.
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = rig.render->renderer().Stats().drawCalls;
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h));
}
BENCHMARK(BM_GarageFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_GarageEmptyFrame(benchmark::State& state) {
    const auto [w, h] = kSizes[0];
    eng::Window* window = OffscreenWindow(w, h);
    if (!window) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    GarageRig rig(window, w, h);
    if (!rig.Boot()) {
        state.SkipWithError("the garage did not open");
        return;
    }
    rig.engine->Scenes().ForEachScene([](eng::Scene& scene) {
        for (eng::GameObject* root : scene.RootObjects())
            if (root) root->SetActive(false);
    });
    // Created after the roots are switched off, or this camera would be switched off with them.
    eng::GameObject* host = eng::GameObject::Create("Empty Camera");
    host->AddComponent<eng::Camera>()->SetClearFlags(eng::CameraClear::SolidColor);
    for (int i = 0; i < 5; ++i) {
        rig.engine->Frame(kFrame);
        glFinish();
    }
    for (auto _ : state) {
        rig.engine->Frame(kFrame);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GarageEmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// CPU time of the frames from the Open call to the callback with the tiles built.
void BM_StoreFirstOpen(benchmark::State& state) {
    std::unique_ptr<GarageRig> rig;
    for (auto _ : state) {
        state.PauseTiming();
        // The old rig has to be gone before the new one is built: assigning straight over it would
        // run its destructor last and wipe the singletons the new rig had just set up.
        rig.reset();
        rig = std::make_unique<GarageRig>(nullptr, 1280, 720);
        const bool booted = rig->Boot();
        state.ResumeTiming();
        if (!booted || !rig->OpenStore()) {
            state.SkipWithError("the store did not open");
            return;
        }
    }
}
BENCHMARK(BM_StoreFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
