#include "engine/app/Application.h"

#include "engine/asset/SceneLoading.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/system/SystemInfo.h"
#include "engine/time/WallClock.h"

#include <chrono>

namespace eng {

Application::Application(Options options) : opts(std::move(options)) {}

Application::~Application() { Shutdown(); }

bool Application::Init() {
    if (!opts.dataDir.empty()) SystemInfo::SetDataFolder(opts.dataDir);
    EngineConfig config;
    config.headless = opts.headless;
    config.seed = opts.seed.value_or(uint64_t(WallClock::UnixNowMs()));
    std::filesystem::path dataFolder = SystemInfo::DataFolder();
    config.prefs = Preferences::Open(dataFolder / "prefs.sqlite");
    if (!config.prefs) Log::Error("App", "preferences at {} cannot be opened; progress will not be kept", dataFolder.string());
    eng = std::make_unique<Engine>(std::move(config));
    if (onBoot) onBoot(*eng);
    std::string first = opts.scene.empty() ? "Boot" : opts.scene;
    if (!SceneLoading::LoadNow(first)) {
        Log::Error("App", "the first scene '{}' cannot be loaded", first);
        return false;
    }
    return true;
}

int Application::Run() {
    if (!Init()) return 1;
    const float frameTime = 1.0f / float(opts.targetFps);
    int frame = 0;
    // Headless runs step simulated time as fast as they can; nothing waits for a clock.
    while (!eng->QuitRequested() && (opts.frames < 0 || frame < opts.frames)) {
        eng->Frame(frameTime);
        ++frame;
    }
    Log::Info("App", "stopped after {} frames", frame);
    Shutdown();
    return 0;
}

void Application::Shutdown() { eng.reset(); }

}  // namespace eng
