// Handling a full remote configuration answer, as the start-up does once: the cached text read
// back, every key parsed, the values logged and the group fixed.

#include "data/RemoteConfigManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "tests/data/RemoteAnswerSamples.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The first answer on a fresh install: parsed, cached and the group stored.
void BM_FirstFullAnswer(benchmark::State& state) {
    std::unique_ptr<eng::Preferences> prefs = eng::Preferences::InMemory();
    eng::Preferences::SetCurrent(prefs.get());
    for (auto _ : state) {
        prefs->DeleteAll();
        RemoteConfigManager::Instance().OnConfigReceived(remotesamples::kFullAnswer);
        benchmark::DoNotOptimize(RemoteConfigManager::Instance().configs.rc_crash.data());
    }
    eng::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_FirstFullAnswer)->Unit(benchmark::kMicrosecond);

// A later start: the cached text serves in place of the answer.
void BM_CachedFullAnswer(benchmark::State& state) {
    std::unique_ptr<eng::Preferences> prefs = eng::Preferences::InMemory();
    eng::Preferences::SetCurrent(prefs.get());
    RemoteConfigManager::Instance().OnConfigReceived(remotesamples::kFullAnswer);
    for (auto _ : state) {
        RemoteConfigManager::Instance().OnConfigReceived("{\"rc_ad\":0.5}");
        benchmark::DoNotOptimize(RemoteConfigManager::Instance().configs.rc_crash.data());
    }
    eng::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_CachedFullAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
