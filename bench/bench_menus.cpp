// First opening of each menu screen, from UIManager::Open to its opened callback, on the shipped
// assets headless: the template is not loaded yet (a fresh engine per round). The time is the CPU
// time of the frames the opening takes (this thread only), so waiting frames cost only their work.
//
//   bench_menus --benchmark_filter=FirstOpen
//
// Screens of the garage and the popups add their names to kScreens.

#include "core/LoadAtlasConfigStep.h"
#include "core/LoadCoreConfigStep.h"
#include "core/ProcessQueue.h"
#include "core/SingletonRegistry.h"
#include "core/UIManager.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "engine/app/EngineModules.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/GameRegistry.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr float kStep = 1.0f / 60;

struct ScreenCase {
    const char* name;
    UILayer layer;
};
const ScreenCase kScreens[] = {
    {"U_TopBar", UILayer::Mid},  {"U_Main", UILayer::Top},     {"U_GameSelect", UILayer::Top},
    {"U_NewSelect", UILayer::Top}, {"U_Pause", UILayer::Bot},  {"U_Setting", UILayer::Bot},
};

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// An engine with the game registered, the save and the start-up tables loaded.
class MenuRig {
public:
    MenuRig() {
        eng::Log::SetLevel(eng::LogLevel::Error);
        eng::Log::SetConsoleEnabled(false);
        SingletonRegistry::DestroyAll();
        eng::Screen::SetSize(1280, 720);
        eng::EngineConfig config;
        config.headless = true;
        config.seed = 7;
        engine = std::make_unique<eng::Engine>(std::move(config));
        render = std::make_unique<eng::RenderSystem>(*engine, nullptr);
        audio = std::make_unique<eng::AudioSystem>(*engine, eng::AudioConfig{true, {}});
        eng::InstallEngineModules(*engine);
        game::RegisterGame(*engine);
        PlayerDataStore::Instance().LoadAll();
        bool loaded = false;
        M_Excel::InitComConstant([&loaded] {
            auto queue = std::make_shared<ProcessQueue>();
            queue->Enqueue(std::make_shared<LoadCoreConfigStep>());
            queue->Enqueue(std::make_shared<LoadAtlasConfigStep>());
            queue->Run([&loaded, queue] { loaded = true; });
        });
        for (int i = 0; i < 600 && !loaded; ++i) engine->Frame(kStep);
        // The canvas and the toast template are there before any screen, as after start-up.
        UIManager::Instance();
        for (int i = 0; i < 10; ++i) engine->Frame(kStep);
    }
    ~MenuRig() {
        SingletonRegistry::DestroyAll();
        render.reset();
        audio.reset();
        engine.reset();
        SingletonRegistry::DestroyAll();
    }

    // CPU seconds of the frames from the Open call to the opened callback; negative on failure.
    double OpenSeconds(const ScreenCase& screen) {
        bool opened = false, failed = false;
        const double start = ThreadCpuSeconds();
        UIManager::Instance().Open(
            screen.name, int(screen.layer), {}, [&opened](BaseUI&) { opened = true; }, [&failed] { failed = true; });
        for (int i = 0; i < 600 && !opened && !failed; ++i) engine->Frame(kStep);
        const double spent = ThreadCpuSeconds() - start;
        return opened ? spent : -1;
    }

private:
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::RenderSystem> render;
    std::unique_ptr<eng::AudioSystem> audio;
};

void BM_FirstOpen(benchmark::State& state) {
    const ScreenCase& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<MenuRig>();
        state.ResumeTiming();
        const double seconds = rig->OpenSeconds(screen);
        if (seconds < 0) {
            state.SkipWithError("the screen did not open");
            break;
        }
        state.SetIterationTime(seconds);
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpen)->DenseRange(0, int(std::size(kScreens)) - 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
