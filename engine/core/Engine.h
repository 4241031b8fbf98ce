#pragma once
// The engine instance: scenes, lifecycle, routines, assets, registry and preferences, and the
// frame as DESIGN.md orders it. One exists at a time; game code reaches it through Current().

#include "engine/prefs/Preferences.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SceneManager;
class Lifecycle;
class RoutineScheduler;
class AssetStore;
class ComponentRegistry;


enum class FramePhase {
    Poll,            // 1. window and input events
    Deliver,         // 2. queued outside results: Java messages, HTTP completions, asset loads
    FixedStep,       // 3. after each round of FixedUpdate: physics sync and trigger events
    AfterRoutines,   // 5. after routines: tweens
    Render,          // 8. draw and present
    Count
};

struct EngineConfig {
    std::filesystem::path assetRoot;        // empty: the assets/ folder of the source tree
    std::vector<std::filesystem::path> extraAssetRoots;  // searched after the root
    bool generatedAssets = true;            // also search the assets generated at build time
    std::unique_ptr<Preferences> prefs;     // null: in-memory
    uint64_t seed = 0;                      // global random seed
    bool headless = true;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    SceneManager& Scenes() { return *scenes; }
    Lifecycle& Lifecycles() { return *lifecycle; }
    RoutineScheduler& Routines() { return *routines; }
    AssetStore& Assets() { return *assets; }
    ComponentRegistry& Registry() { return *registry; }
    Preferences& Prefs() { return *prefs; }
    const std::filesystem::path& AssetRoot() const { return assetRoot; }
    bool IsHeadless() const { return headless; }

    // Runs one frame that took unscaledDt real seconds.
    void Frame(float unscaledDt);

    // Frame hooks of the modules above the core (renderer, physics, tweens, HTTP, Java bridge).
    using HookId = uint32_t;
    HookId AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(HookId id);

    // Runs fn at the start of the next frame's delivery phase, on the main thread.
    void Post(std::function<void()> fn);

    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Focus and background changes from the window reach every active component.
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    // Off: while the app is in the background a frame only polls events, so no time passes.
    void SetRunInBackground(bool run) { runInBackground = run; }
    bool RunInBackground() const { return runInBackground; }
    bool InBackground() const { return inBackground; }

private:
    void RunHooks(FramePhase phase);

    std::filesystem::path assetRoot;
    bool headless;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<Lifecycle> lifecycle;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<ComponentRegistry> registry;
    std::unique_ptr<AssetStore> assets;

    struct Hook {
        HookId id;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks[size_t(FramePhase::Count)];
    HookId nextHookId = 1;
    std::vector<std::function<void()>> posted, delivering;
    double fixedAccumulator = 0;
    bool quitRequested = false;
    bool runInBackground = true;
    bool inBackground = false;
};

}  // namespace eng
