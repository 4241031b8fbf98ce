#pragma once
// Start-up and the frame loop of the executable: builds the engine for the chosen mode
// (window, offscreen or headless), loads the first scene and runs frames until quit.

#include "engine/app/Options.h"

#include <functional>
#include <memory>

namespace eng {

class Engine;
class ComponentRegistry;
class Window;
class RenderSystem;
class AudioSystem;
class SdlInputProvider;
class FramePacer;

class Application {
public:
    explicit Application(Options options);
    ~Application();

    // The game registers its components and starts its systems here, before the first scene.
    std::function<void(Engine&)> onBoot;

    // Runs to the end; answers the process exit code.
    int Run();

    Engine& engine() { return *eng; }
    const Options& options() const { return opts; }

private:
    bool Init();
    void Shutdown();

    // Window or offscreen surface, renderer, sound and input for the chosen mode.
    void StartPlatform();

    Options opts;
    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> eng;
    std::unique_ptr<RenderSystem> render;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<SdlInputProvider> input;
    std::unique_ptr<FramePacer> pacer;
};

}  // namespace eng
