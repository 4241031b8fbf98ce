// One frame with one fixed step of a two-way run's traffic: the spawner with its pool, the cars
// following, braking, changing lanes and recycling ahead of a rider riding at 250 km/h, their
// lights following the bent road. Reports the time of a frame, the heap allocations per steady
// frame and how many cars were on the road.

#include "core/SingletonRegistry.h"
#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/Prefabs_SO.h"
#include "data/RemoteConfigManager.h"
#include "engine/app/EngineModules.h"
#include "engine/asset/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/GameRegistry.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/traffic/AICar.h"
#include "gameplay/traffic/TrafficManager.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// Rides the bike forward at a steady speed (the motion model itself is not under test here).
struct Rider : eng::Component {
    float speed = 100;
    void FixedUpdate() override {
        eng::Vec3 p = transform().position();
        p.z += speed * eng::Time::FixedDeltaTime();
        transform().SetPosition(p);
    }
};

TrafficSegment TwoWay() {
    TrafficSegment s;
    s.segmentName = "City_TwoWay";
    s.lanes = {1.75f, 5.25f};
    s.oppositeLanes = {-1.75f, -5.25f};
    s.hasOppositeLanes = true;
    return s;
}

void BM_TrafficStep(benchmark::State& state) {
    eng::Log::SetConsoleEnabled(false);
    SingletonRegistry::DestroyAll();
    eng::EngineConfig config;
    config.headless = true;
    eng::Engine engine(std::move(config));
    eng::InstallEngineModules(engine);
    eng::AudioSystem audio(engine, eng::AudioConfig{.silent = true});
    game::RegisterGame(engine);
    engine.Scenes().CreateScene("Bench");

    PlayerDataStore::Instance().LoadAll();
    GameStateData::ResetRun();
    GameStateData::gameMode = GameMode::Endless;
    GameStateData::difficultyMode = DifficultyMode::TwoWay;
    GameStateData::location = Location::City;
    GameStateData::timeOfDay = TimeOfDay::Night;
    RemoteConfigManager::Instance().configs.rc_aicd = {0.2f, 0.2f};

    auto core = std::make_shared<CoreSoConfig>();
    auto total = std::make_shared<GameTotal_SO>();
    total->trafficSegmentTypes = {TwoWay()};
    total->aiCarProbability.assign(20, 5);
    core->gameTotal_SO = total;
    auto table = std::make_shared<TrafficCarExcelData>();
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < 20; ++i) rows.push_back({{"id", i}, {"indexID", i}, {"namer", "TestTrafficCar"}});
    table->ReadRows(rows, "bench cars");
    core->trafficCarExcelData = table;
    auto weathers = std::make_shared<Weathers_SO>();
    weathers->timeOfDaySetting.resize(3);
    core->weathers_SO = weathers;
    M_Excel::SetCoreSoConfig(core);
    M_Excel::comConstant = std::make_shared<ComConstant>();
    std::string error;
    auto prefabs = std::make_shared<Prefabs_SO>();
    prefabs->templates.push_back(eng::Template::Load(
        std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path() / "tests/assets/prefabs/TestTrafficCar.json", error));
    M_Excel::trafficCarPrefabs_SO = prefabs;

    eng::GameObject* bikeObject = eng::GameObject::Create("Bike");
    MotorMover* bike = bikeObject->AddComponent<MotorMover>();
    bike->maxSpeed = 100;
    bikeObject->AddComponent<Rider>();
    TrafficManager& traffic = TrafficManager::Instance();
    traffic.bike = bike;
    traffic.Init({});
    traffic.forceRespawn = true;
    traffic.targetTrafficVehicleCount = 40;
    traffic.maxNumberOfTrafficVehicles = 40;

    const float frame = eng::Time::kFixedStep;
    for (int i = 0; i < 3000; ++i) engine.Frame(frame);  // a minute of riding: every car has been out and back

    long before = bench::Allocations();
    long onRoad = 0;
    for (auto _ : state) {
        engine.Frame(frame);
        onRoad += traffic.activeTrafficVehicleCount;
    }
    long after = bench::Allocations();
    state.counters["allocs_per_frame"] = double(after - before) / double(state.iterations());
    state.counters["cars_on_road"] = double(onRoad) / double(state.iterations());
    state.counters["pool"] = double(traffic.vehiclePools.size());
    SingletonRegistry::DestroyAll();
}
BENCHMARK(BM_TrafficStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
