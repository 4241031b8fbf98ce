#pragma once
// Straight into a run, for the harness and `lanesplit --scene scenes/Game`: what start-up loads
// (tuning constants, device tier, control settings, the core and atlas steps beside the remote
// configuration), the level for the selected mode, the game scene, and then the event the loading
// screen raises once the HUD is ready. Menus and the loading screen are skipped.

#include <functional>
#include <string>

class DirectStart {
public:
    static constexpr const char* kGameScene = "scenes/Game";
    // The first scene of a direct start: empty, so no game manager starts the normal way.
    static constexpr const char* kFirstScene = "scenes/Empty";

    struct Options {
        std::string scene = kGameScene;
        // Stands in for the HUD's first reaction to a game over (Finished, and the run controller
        // paused), only while no HUD exists. The run driver of the tests does the whole crash flow.
        bool hudStandIn = true;
        // Once start-up has loaded and the level is set, before the scene loads (tests change
        // the run's set-up here).
        std::function<void()> beforeScene;
        // After the scene has loaded and the ready event was raised. A start-up step or a scene
        // that fails to load is logged where it fails, and this never runs.
        std::function<void()> onStarted;
    };

    // Once per engine.
    static void Run(Options options);
};
