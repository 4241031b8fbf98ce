/*
 * Loads what a run needs and then the scene, through callbacks that share one StartState. Once the
 * tuning constants are in, the queue of load steps and the remote configuration run side by side,
 * and each sets its flag and calls LoadScene. Whichever finishes last gets through, so the order
 * of the two does not matter.
 */
#include "gameplay/DirectStart.h"

#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LoadAtlasConfigStep.h"
#include "core/LoadCoreConfigStep.h"
#include "core/ProcessQueue.h"
#include "core/SceneLoader.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/ControlSettings.h"
#include "data/M_Excel.h"
#include "data/RemoteConfigManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "engine/scene/GameObject.h"

#include <memory>

namespace {

struct StartState {
    DirectStart::Options options;
    std::shared_ptr<ProcessQueue> queue;
    bool stepsDone = false;
    bool remoteDone = false;
    bool sceneRequested = false;
};

// A game over in a window, while no HUD exists: the run stops where it is.
void StandInForHud(Trel_GM& owner) {
    // The HUD is looked up when the event fires, not here, so one created later takes over without
    // removing this listener.
    EventBus::Instance().AddListener(Events::HandleGameOver, &owner, [] {
        if (eng::GameObject::Find("U_Gameplay")) return;
        GameStateData::gameState = GameState::Finished;
        if (SceneGameCtrol* run = SceneGameCtrol::TryGetInstance()) run->isPause = true;
    });
}

void LoadScene(const std::shared_ptr<StartState>& state) {
    // The early call of the two ends here; sceneRequested keeps a repeated callback from loading
    // the scene twice.
    if (state->sceneRequested || !state->stepsDone || !state->remoteDone) return;
    state->sceneRequested = true;
    Trel_GM::Instance().SetLevelForMode();
    // Comes after SetLevelForMode, so that a change to the level made by the hook is not
    // overwritten.
    if (state->options.beforeScene) state->options.beforeScene();
    Debugger::Log("DirectStart: loading " + state->options.scene);
    SceneLoader::Instance().LoadScene(state->options.scene, [state] {
        // Set before the broadcast, so listeners already see the new value.
        Trel_GM::SceneInt = 1;
        EventBus::Instance().Broadcast(Events::OnGameReadyCompleted);
        if (state->options.onStarted) state->options.onStarted();
    });
}

}  // namespace

void DirectStart::Run(Options options) {
    auto state = std::make_shared<StartState>();
    state->options = std::move(options);

    Trel_GM& gm = Trel_GM::Instance();
    if (state->options.hudStandIn) StandInForHud(gm);
    eng::Engine::Current().Scenes().DontDestroyOnLoad(&gm.gameObject());
    M_Excel::InitComConstant([state] {
        Trel_GM::Instance().DetectDeviceTier();
        Debugger::Log("InitGame=====");
        ControlSettings::Load();
        // Held in the shared state, because a local queue would be released when this callback
        // returns.
        state->queue = std::make_shared<ProcessQueue>();
        state->queue->Enqueue(std::make_shared<LoadCoreConfigStep>());
        state->queue->Enqueue(std::make_shared<LoadAtlasConfigStep>());
        UIManager::Instance().RegisterExisting();
        RemoteConfigManager::Instance().Load([state](const std::string&) {
            state->remoteDone = true;
            LoadScene(state);
        });
        state->queue->Run([state] {
            state->stepsDone = true;
            LoadScene(state);
        });
    });
}
