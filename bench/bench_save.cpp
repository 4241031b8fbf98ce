// One save of a late-game section on a real preference file (every menu action that changes
// coins or bikes pays it), and the start-up read of all three.

#include "core/Debugger.h"
#include "data/PlayerDataStore.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Fixture that fills the PlayerDataStore singleton in memory over a fresh file in a per-process
// directory. The constructor saves nothing itself; the benchmarks do that while the fixture is
// alive, because its destructor deletes the file.
struct LateGameStore {
    LateGameStore() {
        eng::Log::SetConsoleEnabled(false);
        Debugger::logEnabled = false;
        dir = fs::temp_directory_path() / ("bench-save-" + std::to_string(::getpid()));
        // A directory left by an earlier process with the same id would otherwise feed its old
        // data to LoadAll.
        fs::remove_all(dir);
        prefs = eng::Preferences::Open(dir / "prefs.sqlite");
        // On a failed open prefs stays null and the store is left unfilled, so each benchmark
        // tests prefs before using it.
        if (!prefs) return;
        eng::Preferences::SetCurrent(prefs.get());
        auto& store = PlayerDataStore::Instance();
        store.LoadAll();
        // Every bike owned and painted, 60 career levels played, 60 dynamic levels built.
        D_Player& p = *store.DPlayer;
        // The list starts empty, so it holds exactly the 12 bikes with ids 0 to 11.
        p.motos.clear();
        for (int id = 0; id < 12; ++id) p.motos.push_back(MotosData{id, 10, 123.25f, 201.5f, "#12ab9f", {id, 3, -1, 7}});
        p.motoHands = {0, 1, 2, 3};
        p.motoDecals = {0, 1, 2, 3, 4, 5, 6, 7};
        for (int lv = 0; lv < 60; ++lv) {
            p.unlockCareerLevel.push_back({lv, 15000.5f + lv, lv % 3 == 0});
            p.careerLevelCompleted.push_back({lv, lv % 4});
        }
        D_Common& c = *store.DCommon;
        for (int lv = 0; lv < 60; ++lv) {
            // A reference, so the assignment below writes into the container: one entry per level,
            // the 60 that the load benchmark checks for.
            DynamicLevelData& d = c.dynamicLevelDatas[lv];
            d = DynamicLevelData{lv, lv % 4, 90 + lv, 6.75f, 3, 15, 40, lv % 8, lv % 3, lv % 2 == 1,
                                 {100, 101, 102, 103, 104, 105}, 180, 3000, 30, 1.25f, 0.75f, {0, 1, 2, 3, 5, 6, 8, 10}};
            c.defaultMotoChangedList.push_back(lv % 12);
        }
        for (int scene = 0; scene < 8; ++scene) c.waysIndexFlag[scene] = scene;
    }
    ~LateGameStore() {
        // The current pointer is cleared before its object is destroyed, or it would dangle; the
        // file is deleted only after that.
        eng::Preferences::SetCurrent(nullptr);
        prefs.reset();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<eng::Preferences> prefs;
};

// The fixture is built before the timed loop, so filling it is not measured. Both sections change
// on each pass, but only the named one is saved.
void SaveSection(benchmark::State& state, const char* section) {
    LateGameStore late;
    if (!late.prefs) {
        state.SkipWithError("cannot open the preference file");
        return;
    }
    auto& store = PlayerDataStore::Instance();
    int n = 0;
    for (auto _ : state) {
        // A change, so each save writes a new text.
        store.DPlayer->coin = ++n;
        store.DCommon->finesTimes = n;
        store.Save(section);
    }
    // Length of the section's text as last saved, to read the time against.
    state.counters["bytes"] = double(eng::Preferences::Current().GetString(section).size());
}

// The start-up read of the three late-game sections (and the daily check, same day).
void BM_LoadAllLateGame(benchmark::State& state) {
    LateGameStore late;
    if (!late.prefs) {
        state.SkipWithError("cannot open the preference file");
        return;
    }
    auto& store = PlayerDataStore::Instance();
    // LoadAll can only read back what was saved, so both filled sections go to the file before
    // timing.
    store.Save(SaveSectionNames::PLAYER);
    store.Save(SaveSectionNames::COMMON);
    for (auto _ : state) {
        store.LoadAll();
        benchmark::DoNotOptimize(store.DCommon->dynamicLevelDatas.size());
    }
    // Guards against timing a load that found no levels or lost some.
    if (store.DCommon->dynamicLevelDatas.size() != 60) state.SkipWithError("the late-game sections did not read back");
}

void BM_SaveCommon(benchmark::State& state) { SaveSection(state, SaveSectionNames::COMMON); }
void BM_SavePlayer(benchmark::State& state) { SaveSection(state, SaveSectionNames::PLAYER); }

BENCHMARK(BM_LoadAllLateGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveCommon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavePlayer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
