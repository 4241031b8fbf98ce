#include "engine/app/Application.h"

#include "engine/app/EngineModules.h"
#include "engine/app/FramePacer.h"
#include "engine/app/RenderTestScene.h"
#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/asset/SceneLoading.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputProvider.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/SystemInfo.h"
#include "engine/time/WallClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

namespace eng {

Application::Application(Options options) : opts(std::move(options)) {}

Application::~Application() { Shutdown(); }

bool Application::Init() {
    if (!opts.dataDir.empty()) SystemInfo::SetDataFolder(opts.dataDir);
    Screen::SetSize(opts.width, opts.height);
    if (!opts.headless) {
        WindowConfig wc;
        wc.width = opts.width;
        wc.height = opts.height;
        wc.fullscreen = opts.fullscreen;
        wc.vsync = opts.vsync;
        wc.offscreen = opts.offscreen;
        std::string error;
        window = Window::Create(wc, error);
        if (!window) Log::Error("App", "{}; running with the headless renderer", error);
    }
    EngineConfig config;
    config.headless = opts.headless || !window;
    for (const std::string& root : opts.assetRoots) config.extraAssetRoots.emplace_back(root);
    config.seed = opts.seed.value_or(uint64_t(WallClock::UnixNowMs()));
    std::filesystem::path dataFolder = SystemInfo::DataFolder();
    config.prefs = Preferences::Open(dataFolder / "prefs.sqlite");
    if (!config.prefs) Log::Error("App", "preferences at {} cannot be opened; progress will not be kept", dataFolder.string());
    eng = std::make_unique<Engine>(std::move(config));
    StartPlatform();
    if (onBoot) onBoot(*eng);
    std::string first = opts.scene.empty() ? "Boot" : opts.scene;
    if (!SceneLoading::LoadNow(first)) {
        Log::Error("App", "the first scene '{}' cannot be loaded", first);
        return false;
    }
    return true;
}

void Application::StartPlatform() {
    render = std::make_unique<RenderSystem>(*eng, window.get());
    if (render->gui()) render->gui()->SetOverlayVisible(opts.debugOverlay);
    AudioConfig ac;
    ac.silent = opts.headless && opts.audioOut.empty();
    ac.outputWav = opts.audioOut;
    audio = std::make_unique<AudioSystem>(*eng, ac);
    if (window) {
        input = std::make_unique<SdlInputProvider>();
        Input::SetProvider(input.get());
        // Added before the input update InstallEngineModules puts in the same phase, so a frame
        // sees its own events.
        eng->AddHook(FramePhase::Poll, [this] {
            window->PollEvents([this](const SDL_Event& e) {
                input->HandleEvent(e);
                render->ProcessEvent(e);
                if (UiSystem* ui = UiSystem::Find()) ui->Events().HandleSdlEvent(e);
            });
        });
    }
    InstallEngineModules(*eng);
    RenderTestScene::Register(eng->Registry());
    // A window runs in real time; headless and offscreen runs step fixed frames as fast as they
    // can, so screenshots and recorded sound come out the same on every run.
    bool realTime = window && !window->offscreen();
    pacer = std::make_unique<FramePacer>(realTime ? opts.targetFps : 0);
}

int Application::Run() {
    if (!Init()) return 1;
    const float frameTime = 1.0f / float(opts.targetFps);
    bool realTime = window && !window->offscreen();
    int frame = 0;
    while (!eng->QuitRequested() && (opts.frames < 0 || frame < opts.frames)) {
        if (!opts.shot.empty() && frame == opts.frames - 1) render->RequestScreenshot(opts.shot);
        double dt = pacer->Pace();
        // A stall (a debugger, a dragged window) counts as one long frame, not a burst.
        eng->Frame(realTime ? float(std::min(dt > 0 ? dt : frameTime, 0.25)) : frameTime);
        ++frame;
    }
    Log::Info("App", "stopped after {} frames", frame);
    bool shotFailed = !opts.shot.empty() && !render->lastScreenshotWritten();
    Shutdown();
    return shotFailed ? 3 : 0;
}

void Application::Shutdown() {
    // Renderer and sound go while the engine and the GL context still exist; the window last.
    render.reset();
    audio.reset();
    eng.reset();
    Input::SetProvider(nullptr);
    input.reset();
    window.reset();
}

}  // namespace eng
