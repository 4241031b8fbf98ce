// The Java bridge on the embedded JVM: VM start to the channel's OnCreate, a JNI round trip
// through the channel, 1,000 messages delivered in one frame, and the bare JNI floor beside them.

#include "android/DesktopJavaHost.h"
#include "android/QarnGoogleCallback.h"
#include "android/QarnGoogleSdk.h"
#include "engine/app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaMessages.h"
#include "engine/java/JavaVm.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/GameRegistry.h"
#include "platform/VorlixSdk.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Times calls and messages between C++ and Java. World builds the engine, then the SDK whose
// OnCreate is timed, and TheWorld keeps one instance for the whole process, so the first benchmark
// to ask for it pays for the start. The message benchmarks queue 1,000 messages, from Java or
// straight from C++, and JavaMessages delivers them with the engine's registry; the split ones
// pause the timer around the half they leave out.
struct World {
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<Vorlix::QarnGoogleSdk> sdk;
    double startToOnCreateMs = 0;
    double createVmMs = 0;

    World() {
        eng::Log::SetConsoleEnabled(false);
        Vorlix::VorlixSdk::LOG_MODE = false;
        engine = std::make_unique<eng::Engine>();
        eng::InstallEngineModules(*engine);
        game::RegisterGame(*engine);
        engine->Scenes().CreateScene("Bench");
        // The engine and scene are already set up here, so the figure covers just the SDK's
        // construction and OnCreate.
        const auto begin = std::chrono::steady_clock::now();
        sdk = std::make_unique<Vorlix::QarnGoogleSdk>();
        sdk->OnCreate(nullptr);
        startToOnCreateMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        if (eng::JavaVm* vm = eng::JavaVm::Get()) createVmMs = vm->StartMilliseconds();
    }
};

World& TheWorld() {
    static World world;
    return world;
}

// Registered first, so it measures the process's one VM start.
void BM_JvmStartToOnCreate(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TheWorld());
    state.counters["start_to_OnCreate_ms"] = TheWorld().startToOnCreateMs;
    state.counters["JNI_CreateJavaVM_ms"] = TheWorld().createVmMs;
}
// One iteration, since World is built on the first TheWorld call and later calls would time a
// plain lookup.
BENCHMARK(BM_JvmStartToOnCreate)->Iterations(1);

void BM_HasVideoRoundTrip(benchmark::State& state) {
    Vorlix::QarnGoogleSdk& sdk = *TheWorld().sdk;
    for (auto _ : state) benchmark::DoNotOptimize(sdk.HasVideo());
}
BENCHMARK(BM_HasVideoRoundTrip);

// The floor: one string there and back inside a local frame, nothing else.
void BM_BareStringRoundTrip(benchmark::State& state) {
    // Makes sure World, and with it the VM start, comes before the scope asks for a JNI
    // environment.
    TheWorld();
    eng::JavaEnvScope scope;
    JNIEnv* env = scope.Env();
    const jchar text[] = {'l', 'a', 'n', 'e'};
    for (auto _ : state) {
        // The frame frees the string's local reference on each pass; otherwise references would
        // pile up, as this loop does not return to Java. The characters must be released before
        // the pop, while s is still valid.
        env->PushLocalFrame(4);
        jstring s = env->NewString(text, 4);
        const jchar* chars = env->GetStringChars(s, nullptr);
        benchmark::DoNotOptimize(chars[0]);
        env->ReleaseStringChars(s, chars);
        env->PopLocalFrame(nullptr);
    }
}
BENCHMARK(BM_BareStringRoundTrip);

void BM_Deliver1000Messages(benchmark::State& state) {
    World& world = TheWorld();
    auto host = Vorlix::DesktopJavaHost::Host();
    const std::string payload = R"({"adType":"banner","eventType":"onAdShow","adId":"menu"})";
    for (auto _ : state) {
        host.value.CallStatic("repeat", int32_t(1000), "OnAdResult", payload);
        eng::JavaMessages::Deliver(world.engine->Registry());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Deliver1000Messages)->Unit(benchmark::kMillisecond);

// The two halves: the Java side queueing through the native entry, and the frame's delivery.
void BM_Queue1000ThroughTheNativeEntry(benchmark::State& state) {
    TheWorld();
    auto host = Vorlix::DesktopJavaHost::Host();
    for (auto _ : state) {
        host.value.CallStatic("repeat", int32_t(1000), "OnAdResult", "{}");
        state.PauseTiming();
        // Drops the queued messages untimed, so that the next round does not add to a growing
        // queue.
        eng::JavaMessages::Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Queue1000ThroughTheNativeEntry)->Unit(benchmark::kMillisecond);

void BM_DeliverOnly1000(benchmark::State& state) {
    World& world = TheWorld();
    const std::string payload = R"({"adType":"banner","eventType":"onAdShow","adId":"menu"})";
    for (auto _ : state) {
        state.PauseTiming();
        // Posting from C++ leaves Java out, and the pause leaves the posting out, so the timer
        // sees Deliver alone.
        for (int i = 0; i < 1000; ++i) eng::JavaMessages::Post(Vorlix::QarnGoogleCallback::kObjectName, "OnAdResult", payload);
        state.ResumeTiming();
        eng::JavaMessages::Deliver(world.engine->Registry());
    }
}
BENCHMARK(BM_DeliverOnly1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
