// The in-run HUD's steady frame on the shipped template: what one frame and one fixed step of a
// run send it (speed, distance, wheelie, timer under 10 s with its warning colours, score, the
// side-bar switches, the remaining amount and road progress), a side bar sliding in or out every
// 0.3 s and a floating score text every 10 frames, then the canvas's layout and batching.
//
// - BM_HudSteadyFrame: CPU time of such a frame (events, engine frame with tweens and routines,
//   UI layout and batching), with the heap allocations per frame counted after a warm-up.

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "core/SingletonRegistry.h"
#include "core/UIManager.h"
#include "data/D_NoviceGuide.h"
#include "data/PlayerDataStore.h"
#include "engine/app/EngineModules.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/GameRegistry.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "gameplay/run/ScorePopupInfo.h"
#include "screens/U_Gameplay.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

// Set while steady frames are measured: a debugger can stop on the allocations made then
// (gdb: break operator new if bench_hud_steady != 0).
extern "C" {
volatile int bench_hud_steady = 0;
}

namespace {

constexpr float kStep = 0.02f;

// The run controller as the HUD reads it, with no run of its own.
class BenchRunCtrl : public SceneGameCtrol {
public:
    void Awake() override { RegisterInstance(); }
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
    void Update() override {}
    void FixedUpdate() override {}
};

class HudRig {
public:
    HudRig() {
        eng::Log::SetLevel(eng::LogLevel::Error);
        eng::Log::SetConsoleEnabled(false);
        SingletonRegistry::DestroyAll();
        eng::Screen::SetSize(1920, 1080);
        eng::EngineConfig config;
        config.headless = true;
        config.seed = 7;
        engine = std::make_unique<eng::Engine>(std::move(config));
        render = std::make_unique<eng::RenderSystem>(*engine, nullptr);
        audio = std::make_unique<eng::AudioSystem>(*engine, eng::AudioConfig{true, {}});
        eng::InstallEngineModules(*engine);
        game::RegisterGame(*engine);
        engine->Scenes().CreateScene("Game");
        PlayerDataStore::Instance().LoadAll();
        // A rider past the control choice, the mode guides and the novice guide: the run's own
        // HUD with nothing over it (a popup over it would stop time and the floating texts).
        PlayerDataStore& store = PlayerDataStore::Instance();
        store.DPlayer->timeTrialGuidePopup = store.DPlayer->bossGuidePopup = true;
        store.DCommon->firstControlSet = true;
        D_NoviceGuide& guide = *store.DNoviceGuide;
        guide.step1 = guide.step3 = guide.step4 = guide.step5 = guide.step6 = guide.step9 = guide.step10 = true;
        LanguageManager::Instance().Init("US");
        GameStateData::gameMode = GameMode::Career;
        GameStateData::gameState = GameState::Running;
        run = eng::GameObject::Create("SceneGameCtrol")->AddComponent<BenchRunCtrl>();
        run->missionType = MissionType::Y_Overtakes_in_X_Secs;
        run->targetCount = 40;
        UIManager::Instance().Open<U_Gameplay>(nullptr, UILayer::Top);
        for (int i = 0; i < 60 && !UIManager::Instance().Get<U_Gameplay>(); ++i) engine->Frame(kStep);
        hud = UIManager::Instance().Get<U_Gameplay>();
        // The run begins: countdown and mission intro, then the bars are in place.
        EventBus::Instance().Broadcast(Events::GameReadyCompleted, false);
        for (int i = 0; i < 500; ++i) engine->Frame(kStep);
    }
    ~HudRig() {
        SingletonRegistry::DestroyAll();
        render.reset();
        audio.reset();
        engine.reset();
        SingletonRegistry::DestroyAll();
    }

    // One run frame's and one fixed step's worth of HUD events, then the frame itself.
    void Frame() {
        EventBus& bus = EventBus::Instance();
        const float t = float(frame) * kStep;
        bus.Broadcast(Events::MotoCurrentSpeed, 150.0f + float(frame % 90));
        bus.Broadcast(Events::MotoDistanceTraveled, 1.0f + t * 0.04f);
        bus.Broadcast(Events::MotoWheelieSlider, float(frame % 100) * 0.01f);
        // Under 10 s: the warning colours swing every step.
        bus.Broadcast(Events::GameTimerCount, 9.9f - float(frame % 400) * 0.02f);
        if (frame % 5 == 0) {
            score = (score + 137) % 1000000;
            auto end = fmt::format_to_n(scoreText, sizeof(scoreText) - 1, "{}", score).out;
            *end = 0;
            bus.Broadcast(Events::GameScore, std::string(scoreText));
        }
        // A side bar moving: the combo bar goes in and out every 0.3 s.
        const bool comboOn = (frame / 15) % 2 == 0;
        bus.Broadcast(Events::ComboOvertakeTxt, comboOn ? 2 + frame % 3 : 0);
        bus.Broadcast(Events::WayHighTimer, true);
        bus.Broadcast(Events::OppositeLaneTimer, false);
        run->curHighSpeedTimer = t;
        run->overtakeCount = frame % 40;
        bus.Broadcast(Events::TaskDescrSchedule);
        bus.Broadcast(Events::UpdateBikeGameDistanceData, t * 10, 5.0f);
        if (frame % 10 == 0) bus.Broadcast(Events::AddScore, popup);
        engine->Frame(kStep);
        eng::UiSystem::Get().UpdateFrame();
        ++frame;
    }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::RenderSystem> render;
    std::unique_ptr<eng::AudioSystem> audio;
    BenchRunCtrl* run = nullptr;
    U_Gameplay* hud = nullptr;
    ScorePopupInfo popup{1, 0.8f, 0, 1, "+100", 1, false};
    int frame = 0;
    int score = 0;
    char scoreText[16] = {};
};

void BM_HudSteadyFrame(benchmark::State& state) {
    HudRig rig;
    if (!rig.hud) {
        state.SkipWithError("the HUD did not open");
        return;
    }
    // Warm up: every glyph in the atlas, every buffer and pool grown.
    for (int i = 0; i < 3000; ++i) rig.Frame();
    const long before = bench::Allocations();
    long frames = 0;
    bench_hud_steady = 1;
    for (auto _ : state) {
        rig.Frame();
        ++frames;
    }
    bench_hud_steady = 0;
    state.counters["allocsPerFrame"] = double(bench::Allocations() - before) / double(std::max(frames, 1L));
    state.counters["drawCalls"] = eng::UiSystem::Get().Stats().drawCalls;
}
BENCHMARK(BM_HudSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
