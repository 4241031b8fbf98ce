// Set+save round trips on a real preference file: the game saves after most menu actions.

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

struct TempStore {
    TempStore() {
        dir = fs::temp_directory_path() / ("bench-prefs-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        prefs = eng::Preferences::Open(dir / "prefs.db");
    }
    ~TempStore() {
        prefs.reset();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<eng::Preferences> prefs;
};

// 1,000 pairs of one Set and one Save, each save its own transaction.
void BM_ThousandSetSavePairs(benchmark::State& state) {
    TempStore store;
    if (!store.prefs) {
        state.SkipWithError("cannot open the preference file");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            store.prefs->SetInt("coins", ++n);
            if (!store.prefs->Save()) {
                state.SkipWithError("save failed");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandSetSavePairs)->Unit(benchmark::kMillisecond);

// A heavier save: 20 keys of mixed types changed at once, as at the end of a run.
void BM_SaveOfTwentyKeys(benchmark::State& state) {
    TempStore store;
    if (!store.prefs) {
        state.SkipWithError("cannot open the preference file");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (int k = 0; k < 20; ++k) {
            std::string key = "key." + std::to_string(k);
            if (k % 3 == 0) {
                store.prefs->SetString(key, "value " + std::to_string(n));
            } else if (k % 3 == 1) {
                store.prefs->SetFloat(key, static_cast<float>(n) * 0.5f);
            } else {
                store.prefs->SetInt(key, n);
            }
        }
        benchmark::DoNotOptimize(store.prefs->Save());
    }
}
BENCHMARK(BM_SaveOfTwentyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
