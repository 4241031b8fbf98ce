#pragma once
// Start-up and the frame loop of the executable: builds the engine for the chosen mode
// (window, offscreen or headless), loads the first scene and runs frames until quit.

#include "engine/app/Options.h"

#include <functional>
#include <memory>

namespace eng {

class Engine;
class ComponentRegistry;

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

    Options opts;
    std::unique_ptr<Engine> eng;
};

}  // namespace eng
