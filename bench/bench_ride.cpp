// A run as the player rides it, through the direct start on the shipped assets: the throttle held
// on the line between two lanes, every crash revived at once.
//
// - BM_RideStep: one headless frame of exactly one fixed step (0.02 s) of an Endless two-way run
//   with a pool of 40 cars and their target raised to 40: bike, road, traffic, physics and the
//   run controller (Update and routines of that frame included).
// - BM_RideFrame / BM_RideEmptyFrame: a run frame at 1280x720 offscreen (City Night, Highway Noon;
//   full traffic; City Night without post-processing) beside the empty-frame floor (clear and
//   present) of the same run's renderer.
// - The run frames are the same 800 in every run (a fixed count, not a time), so two builds
//   compare like for like; allThreadsCpuMs is the process's CPU per frame, raster threads included.
// - Both count heap allocations per steady frame (spawns, recycles, overtakes, shifts included).
// - BM_RideSoak: 30 simulated minutes of Endless headless, live heap and object count sampled
//   at the start and the end of the ride.

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/SingletonRegistry.h"
#include "data/M_Excel.h"
#include "data/Prefabs_SO.h"
#include "engine/app/EngineModules.h"
#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/asset/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameRegistry.h"
#include "gameplay/DirectStart.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "gameplay/traffic/AICar.h"
#include "gameplay/traffic/TrafficManager.h"

#include "bench/AllocationCounter.h"
#include "bench/CpuClock.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

// Set while steady frames are measured: a debugger can stop on the allocations made then
// (gdb: break operator new if bench_ride_steady != 0).
extern "C" {
volatile int bench_ride_steady = 0;
}

namespace {

constexpr float kStep = 0.02f;



struct RunSetup {
    GameMode mode = GameMode::Endless;
    Location location = Location::Highway;
    TimeOfDay timeOfDay = TimeOfDay::Noon;
    DifficultyMode difficulty = DifficultyMode::TwoWay;
};

// Offscreen, or with LANESPLIT_BENCH_WINDOW=1 a real window (run under xvfb-run).
eng::Window* OffscreenWindow() {
    static std::unique_ptr<eng::Window> window = [] {
        eng::WindowConfig wc;
        const char* inWindow = std::getenv("LANESPLIT_BENCH_WINDOW");
        wc.offscreen = !(inWindow && *inWindow == '1');
        wc.vsync = false;
        wc.width = 1280;
        wc.height = 720;
        std::string error;
        return eng::Window::Create(wc, error);
    }();
    return window.get();
}

// One engine with the game registered and a run ridden on it.
class RideRig {
public:
    explicit RideRig(bool offscreen) {
        eng::Log::SetLevel(eng::LogLevel::Error);
        eng::Log::SetConsoleEnabled(false);
        SingletonRegistry::DestroyAll();
        eng::Screen::SetSize(1280, 720);
        eng::EngineConfig config;
        config.headless = !offscreen;
        config.seed = 7;
        engine = std::make_unique<eng::Engine>(std::move(config));
        render = std::make_unique<eng::RenderSystem>(*engine, offscreen ? OffscreenWindow() : nullptr);
        audio = std::make_unique<eng::AudioSystem>(*engine, eng::AudioConfig{true, {}});
        eng::InstallEngineModules(*engine);
        game::RegisterGame(*engine);
    }
    ~RideRig() {
        SingletonRegistry::DestroyAll();
        render.reset();
        audio.reset();
        engine.reset();
        SingletonRegistry::DestroyAll();
    }

    bool Start(const RunSetup& setup) {
        GameStateData::gameMode = setup.mode;
        bool started = false;
        DirectStart::Options options;
        options.hudStandIn = false;
        options.beforeScene = [setup] {
            GameStateData::location = setup.location;
            GameStateData::timeOfDay = setup.timeOfDay;
            GameStateData::difficultyMode = setup.difficulty;
        };
        options.onStarted = [&started] { started = true; };
        DirectStart::Run(options);
        for (int i = 0; i < 3000 && !Running(); ++i) engine->Frame(kStep);
        if (!Running()) return false;
        EventBus::Instance().AddListener(Events::HandleGameOver, &SceneGameCtrol::Instance(), [this] {
            GameStateData::gameState = GameState::Finished;
            SceneGameCtrol::Instance().isPause = true;
            crashPending = true;
        });
        PlayerInputSys& input = PlayerInputSys::Instance();
        input.desktopKeys = false;
        input.PressThrottleButton();
        line = LineBetweenLanes();
        lastX = SceneGameCtrol::Instance().motorMover->transform().position().x;
        return true;
    }

    static bool Running() {
        SceneGameCtrol* run = SceneGameCtrol::TryGetInstance();
        return run && run->isRunning && run->motorMover;
    }

    // A pool of `cars` and its target raised to match.
    void RaiseTraffic(int cars) {
        TrafficManager& traffic = TrafficManager::Instance();
        const Prefabs_SO* prefabs = M_Excel::trafficCarPrefabs_SO.get();
        if (!prefabs || traffic.carSlots.empty()) return;
        MotorMover* bike = SceneGameCtrol::Instance().motorMover.Get();
        int index = int(traffic.vehiclePools.size());
        for (size_t i = 0; int(traffic.vehiclePools.size()) < cars; ++i) {
            const TrafficCarSlot& slot = traffic.carSlots[i % traffic.carSlots.size()];
            std::shared_ptr<eng::Template> t = prefabs->FindByName(slot.name);
            eng::GameObject* object = t ? eng::Instantiate(*t) : nullptr;
            AICar* car = object ? object->GetComponent<AICar>() : nullptr;
            if (!car) return;
            car->trafficIndex = index++;
            car->trafficExcelID = slot.indexID;
            car->BindBike(bike);
            car->Despawn(false);
            traffic.vehiclePools.push_back(car);
        }
        traffic.maxNumberOfTrafficVehicles = cars;
        traffic.minNumberOfTrafficVehicles = cars;
        traffic.targetTrafficVehicleCount = cars;
    }

    // One frame of riding: steer for the line, revive a crash.
    void Frame() {
        SceneGameCtrol& run = SceneGameCtrol::Instance();
        if (crashPending) {
            crashPending = false;
            ++crashes;
            run.OnRevive(true);
        }
        if (MotorMover* bike = run.motorMover.Get()) {
            PlayerInputSys& input = PlayerInputSys::Instance();
            // Damped by the sideways speed, or the bike swings across the lanes.
            const float x = bike->transform().position().x;
            const float error = (line - x) - 0.35f * (x - lastX) / kStep;
            lastX = x;
            if (error > 0.1f) {
                input.ReleaseLeft();
                input.PressRight();
            } else if (error < -0.1f) {
                input.ReleaseRight();
                input.PressLeft();
            } else {
                input.ReleaseLeft();
                input.ReleaseRight();
            }
        }
        engine->Frame(kStep);
    }

    float LineBetweenLanes() const {
        const std::vector<float>& lanes = TrafficManager::Instance().GetSegment().lanes;
        if (lanes.size() < 2) return 0;
        std::vector<float> sorted = lanes;
        std::sort(sorted.begin(), sorted.end());
        const float start = SceneGameCtrol::Instance().motorMover->transform().position().x;
        float best = (sorted[0] + sorted[1]) * 0.5f;
        for (size_t i = 1; i + 1 < sorted.size(); ++i) {
            const float l = (sorted[i] + sorted[i + 1]) * 0.5f;
            if (std::abs(l - start) < std::abs(best - start)) best = l;
        }
        return best;
    }

    static int ActiveCars() {
        int n = 0;
        for (AICar* car : eng::FindObjectsOfType<AICar>()) n += car->gameObject().activeInHierarchy() ? 1 : 0;
        return n;
    }
    static size_t ObjectCount() {
        size_t n = 0;
        eng::Engine::Current().Scenes().ForEachScene([&n](eng::Scene& scene) { n += scene.ObjectCount(); });
        return n;
    }
    static double LiveHeapMb() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::RenderSystem> render;
    std::unique_ptr<eng::AudioSystem> audio;
    float line = 0;
    float lastX = 0;
    bool crashPending = false;
    int crashes = 0;
};

void BM_RideStep(benchmark::State& state) {
    RideRig rig(false);
    if (!rig.Start({})) {
        state.SkipWithError("the run did not begin");
        return;
    }
    rig.RaiseTraffic(40);
    for (int i = 0; i < 1500; ++i) rig.Frame();  // 30 s: traffic grows to its target, speed is up
    const long before = bench::Allocations();
    bench_ride_steady = 1;
    for (auto _ : state) rig.Frame();
    bench_ride_steady = 0;
    state.counters["allocs_per_frame"] = double(bench::Allocations() - before) / double(state.iterations());
    state.counters["cars_active"] = RideRig::ActiveCars();
    state.counters["pool"] = double(TrafficManager::Instance().vehiclePools.size());
    state.counters["kmh"] = SceneGameCtrol::Instance().motorMover->GetSpeedKmh();
    state.counters["crashes"] = rig.crashes;
}
BENCHMARK(BM_RideStep)->Unit(benchmark::kMicrosecond)->Iterations(3000);

RunSetup FrameSetup(int64_t arg) {
    RunSetup s;
    s.mode = GameMode::Endless;
    s.difficulty = DifficultyMode::TwoWay;
    if (arg == 0 || arg == 2) {
        s.location = Location::City;
        s.timeOfDay = TimeOfDay::Night;
    } else {
        s.location = Location::Highway;
        s.timeOfDay = TimeOfDay::Noon;
    }
    return s;
}

void GlFrame(RideRig& rig) {
    rig.Frame();
    glFinish();
}

void BM_RideFrame(benchmark::State& state) {
    if (!OffscreenWindow()) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    RideRig rig(true);
    if (!rig.Start(FrameSetup(state.range(0)))) {
        state.SkipWithError("the run did not begin");
        return;
    }
    for (int i = 0; i < 1500; ++i) GlFrame(rig);  // full traffic
    // Arg 2: City Night again without the post-processing passes (bloom, colour temperature).
    if (state.range(0) == 2) eng::QualitySettings::SetPostProcessing(false);
    const long before = bench::Allocations();
    bench_ride_steady = 1;
    const double cpu0 = bench::ProcessCpuSeconds();
    for (auto _ : state) GlFrame(rig);
    state.counters["allThreadsCpuMs"] = (bench::ProcessCpuSeconds() - cpu0) * 1000.0 / double(state.iterations());
    bench_ride_steady = 0;
    state.counters["allocs_per_frame"] = double(bench::Allocations() - before) / double(state.iterations());
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    const eng::RenderStats& s = rig.render->renderer().Stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["prepareMs"] = s.prepareMs;
    state.counters["renderCallMs"] = s.cpuMs;
    state.counters["cars_active"] = RideRig::ActiveCars();
    eng::QualitySettings::SetPostProcessing(true);
    state.SetLabel(state.range(0) == 0 ? "City Night" : state.range(0) == 1 ? "Highway Noon" : "City Night, no post");
}
BENCHMARK(BM_RideFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(800);

// The same run's renderer with every renderer, light and particle system off: clear and present.
void BM_RideEmptyFrame(benchmark::State& state) {
    if (!OffscreenWindow()) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    RideRig rig(true);
    if (!rig.Start(FrameSetup(0))) {
        state.SkipWithError("the run did not begin");
        return;
    }
    for (int i = 0; i < 50; ++i) GlFrame(rig);
    rig.engine->Scenes().ForEachScene([](eng::Scene& scene) {
        for (eng::GameObject* root : scene.RootObjects())
            if (root && root->name() != "Main Camera") root->SetActive(false);
    });
    if (eng::Camera* cam = eng::FindObjectOfType<eng::Camera>()) cam->SetClearFlags(eng::CameraClear::SolidColor);
    for (int i = 0; i < 5; ++i) {
        rig.engine->Frame(kStep);
        glFinish();
    }
    for (auto _ : state) {
        rig.engine->Frame(kStep);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RideEmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_RideSoak(benchmark::State& state) {
    for (auto _ : state) {
        RideRig rig(false);
        if (!rig.Start({})) {
            state.SkipWithError("the run did not begin");
            return;
        }
        constexpr int kMinute = 3000;
        for (int i = 0; i < kMinute; ++i) rig.Frame();  // settle: traffic at its target
        const double heap0 = RideRig::LiveHeapMb();
        const size_t objects0 = RideRig::ObjectCount();
        for (int i = 0; i < 29 * kMinute; ++i) rig.Frame();
        state.counters["heap_mb_start"] = heap0;
        state.counters["heap_mb_end"] = RideRig::LiveHeapMb();
        state.counters["objects_start"] = double(objects0);
        state.counters["objects_end"] = double(RideRig::ObjectCount());
        state.counters["crashes"] = rig.crashes;
        state.counters["km"] = SceneGameCtrol::Instance().distanceInMeters * 0.001f;
    }
}
BENCHMARK(BM_RideSoak)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
