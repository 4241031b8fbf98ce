// One frame of the player's bike on its own: full throttle through the gears (the speed drops back
// to the start every 10 s so the gearbox keeps shifting), a weaving lean, a wheelie every so often
// and the night headlight. Reports the time of a frame and the heap allocations per steady frame.

#include "engine/app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/GameRegistry.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Registered and running, without its own run start.
class StandInRunCtrl : public SceneGameCtrol {
public:
    void Awake() override { RegisterInstance(); }
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
    void Update() override {}
    void FixedUpdate() override {}
};

void BM_MotoFrame(benchmark::State& state) {
    eng::Log::SetConsoleEnabled(false);
    eng::Engine engine;
    eng::InstallEngineModules(engine);
    game::RegisterGame(engine);
    engine.Scenes().CreateScene("Bench");
    GameStateData::ResetRun();
    GameStateData::timeOfDay = TimeOfDay::Night;
    eng::GameObject::Create("SceneGameCtrol")->AddComponent<StandInRunCtrl>()->isRunning = true;

    eng::GameObject* go = eng::GameObject::Create("Bike");
    go->SetActive(false);
    go->transform().SetLocalPosition({1.75f, 0, 0});
    for (int i = 0; i < 6; ++i) eng::GameObject::Create("part", &go->transform())->AddComponent<eng::MeshRenderer>();
    eng::GameObject* spot = eng::GameObject::Create("spotLight", &go->transform());
    spot->AddComponent<eng::Light>();
    MotorMover* m = go->AddComponent<MotorMover>();
    m->spotLight = &spot->transform();
    m->wheeliePos = &eng::GameObject::Create("wheeliePos", &go->transform())->transform();
    m->GearRatio = {-8, 0, 7, 5, 3.9f, 3.2f, 2.7f};
    m->isAIControl = true;
    m->aiGas = true;
    go->SetActive(true);
    m->maxSpeed = 230 * 0.4f;
    m->maxAcceleration = 0.03f;

    int frame = 0;
    auto step = [&] {
        ++frame;
        m->aiTilt = 0.05f * std::sin(float(frame) * 0.02f);
        if (frame % 600 == 0) m->curSpeed = m->minSpeed;
        if (frame % 900 == 0) {
            m->curWheelieCharge = 1;
            m->wheelieState = WheelieState::Charged;
            m->OnWheeliePressed();
        }
        engine.Frame(1.0f / 60);
    };
    for (int i = 0; i < 120; ++i) step();  // headlight set, first gears

    const long before = bench::Allocations();
    const int gearAtStart = m->curGear;
    int shifts = 0, last = gearAtStart;
    for (auto _ : state) {
        step();
        if (m->curGear != last) {
            ++shifts;
            last = m->curGear;
        }
    }
    const long after = bench::Allocations();
    state.counters["allocs_per_frame"] = double(after - before) / double(state.iterations());
    state.counters["shifts"] = double(shifts);
}
BENCHMARK(BM_MotoFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
