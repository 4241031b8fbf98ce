// The app from its first scene to the first run's start, headless on the shipped assets, as a
// new player's first launch goes: splash, channel sign-in (the default channel), tuning constants,
// start-up steps, remote configuration, loading screen, game scene, run start.
//
// - BM_BootToFirstRun: CPU time of the frames from loading the boot scene until the run has
//   begun, less the frames of the designed waits, which a player sees but no code works in:
//   the loading screen's wait from the HUD's start event through rc_load_t and its fake fill
//   to "OnGameReadyCompleted_Event". Counters: the whole time, the wait's share, frames.

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/SingletonRegistry.h"
#include "engine/app/EngineModules.h"
#include "engine/app/Screen.h"
#include "engine/asset/SceneLoading.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/SystemInfo.h"
#include "game/GameRegistry.h"
#include "gameplay/run/SceneGameCtrol.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct BootResult {
    bool started = false;
    double totalSeconds = 0;
    double waitSeconds = 0;
    int frames = 0;
};

BootResult BootOnce() {
    BootResult result;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "lanesplit_bench_boot";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    eng::SystemInfo::SetDataFolder(data);
    SingletonRegistry::DestroyAll();
    eng::Screen::SetSize(1280, 720);
    eng::EngineConfig config;
    config.headless = true;
    config.seed = 7;
    auto engine = std::make_unique<eng::Engine>(std::move(config));
    auto render = std::make_unique<eng::RenderSystem>(*engine, nullptr);
    auto audio = std::make_unique<eng::AudioSystem>(*engine, eng::AudioConfig{true, {}});
    eng::InstallEngineModules(*engine);
    game::RegisterGame(*engine);

    bool waiting = false;
    EventBus::Instance().AddListener(Events::LoadingConnectingStartServer, [&waiting] { waiting = true; });
    EventBus::Instance().AddListener(Events::OnGameReadyCompleted, [&waiting] { waiting = false; });

    using Clock = std::chrono::steady_clock;
    auto begin = Clock::now();
    if (eng::SceneLoading::LoadNow("Boot")) {
        for (int i = 0; i < 60 * 60; ++i) {
            const bool waitFrame = waiting;
            auto frameStart = Clock::now();
            engine->Frame(kFrame);
            std::chrono::duration<double> took = Clock::now() - frameStart;
            if (waitFrame) result.waitSeconds += took.count();
            ++result.frames;
            SceneGameCtrol* run = SceneGameCtrol::TryGetInstance();
            if (run && run->isRunning) {
                result.started = true;
                break;
            }
        }
    }
    result.totalSeconds = std::chrono::duration<double>(Clock::now() - begin).count();

    SingletonRegistry::DestroyAll();
    render.reset();
    audio.reset();
    engine.reset();
    SingletonRegistry::DestroyAll();
    eng::SystemInfo::SetDataFolder({});
    std::filesystem::remove_all(data);
    return result;
}

void BM_BootToFirstRun(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Error);
    eng::Log::SetConsoleEnabled(false);
    BootResult last;
    double total = 0, wait = 0;
    for (auto _ : state) {
        last = BootOnce();
        if (!last.started) {
            state.SkipWithError("the first run did not begin");
            return;
        }
        state.SetIterationTime(last.totalSeconds - last.waitSeconds);
        total += last.totalSeconds;
        wait += last.waitSeconds;
    }
    const double n = double(state.iterations());
    state.counters["total_ms"] = total / n * 1000.0;
    state.counters["designed_wait_ms"] = wait / n * 1000.0;
    state.counters["frames"] = last.frames;
}
BENCHMARK(BM_BootToFirstRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
