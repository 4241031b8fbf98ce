// Start-up data cost: the core configuration with every table, the tuning constants, the guide
// and the atlas configuration (with the motorbike atlas), read from the shipped files.

#include "data/AtlasSoConfig.h"
#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/NoviceGuide_SO.h"
#include "data/RegisterData.h"
#include "engine/asset/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

template <class T>
bool LoadAndRelease(eng::AssetStore& store, const char* address) {
    // The pointer is tested before Release and only the yes or no leaves the function, so no
    // caller can hold an asset that has been given back.
    const bool ok = store.LoadNow<T>(address) != nullptr;
    store.Release<T>(address);
    return ok;
}

std::unique_ptr<eng::Engine> MakeEngine() {
    // Turned off before the engine is built, so that console output does not add to the measured
    // times.
    eng::Log::SetConsoleEnabled(false);
    eng::EngineConfig config;
    config.headless = true;
    auto engine = std::make_unique<eng::Engine>(std::move(config));
    RegisterData(engine->Assets());
    return engine;
}

// One asset alone, to see where the time of the whole goes.
template <class T>
void BM_LoadOne(benchmark::State& state, const char* address) {
    // Built outside the timed loop, so engine set-up is not counted; all passes share this one
    // store.
    auto engine = MakeEngine();
    for (auto _ : state)
        if (!LoadAndRelease<T>(engine->Assets(), address)) {
            // SkipWithError does not leave a range-based loop by itself, hence the break after it.
            state.SkipWithError("did not load");
            break;
        }
}
void BM_LoadCoreSoConfig(benchmark::State& state) { BM_LoadOne<CoreSoConfig>(state, CoreSoConfig::kAddress); }
void BM_LoadAtlasSoConfig(benchmark::State& state) { BM_LoadOne<AtlasSoConfig>(state, AtlasSoConfig::kAddress); }
BENCHMARK(BM_LoadCoreSoConfig)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAtlasSoConfig)->Unit(benchmark::kMillisecond);

// One iteration covers four assets. Taking the two single-asset times away from this one leaves
// roughly the share of ComConstant and NoviceGuide_SO.
void BM_LoadConfiguration(benchmark::State& state) {
    auto engine = MakeEngine();
    eng::AssetStore& store = engine->Assets();
    for (auto _ : state) {
        // The && chain stops at the first asset that fails, so a broken pass does not go on to
        // load the rest.
        bool ok = LoadAndRelease<CoreSoConfig>(store, CoreSoConfig::kAddress) &&
                  LoadAndRelease<ComConstant>(store, ComConstant::kAddress) &&
                  LoadAndRelease<NoviceGuide_SO>(store, NoviceGuide_SO::kAddress) &&
                  LoadAndRelease<AtlasSoConfig>(store, AtlasSoConfig::kAddress);
        if (!ok) {
            state.SkipWithError("a configuration asset did not load");
            break;
        }
    }
}
BENCHMARK(BM_LoadConfiguration)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
