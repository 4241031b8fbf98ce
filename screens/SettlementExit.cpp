/*
 * Leads from a result screen to the next scene and wraps the game manager's calls so that screens
 * also work without one. Leave cleans up first, opens the loading screen and continues in a
 * callback.
 */
#include "screens/SettlementExit.h"

#include "core/BaseUI.h"
#include "core/Debugger.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "engine/scene/Ref.h"
#include "gameplay/run/SceneGameCtrol.h"

#include <string>

namespace SettlementExit {

void Leave(BaseUI& screen, int startCode, std::function<void()> beforeStart, bool cleanup) {
    if (cleanup) CleanupRun();
    // The callback may run after the screen is gone, so it holds a Ref and looks the screen up
    // again.
    eng::Ref<BaseUI> self = &screen;
    const std::string name = screen.objName.empty() ? std::string("result screen") : screen.objName;
    // The order is fixed: beforeStart can still prepare state for the scene, and the screen closes
    // last.
    auto go = [self, startCode, before = std::move(beforeStart)] {
        if (before) before();
        StartGame(startCode);
        if (BaseUI* s = self.Get()) s->Close(true);
    };
    // Success and failure both end in go, so a missing loading screen cannot strand the player.
    UIManager::Instance().Open("U_Loading", int(UILayer::Bot), {}, [go](BaseUI&) { go(); }, [go, name] {
        Debugger::LogWarning(name + ": the loading screen did not open, the next scene starts without it");
        go();
    });
}

void CleanupRun() {
    if (SceneGameCtrol* run = SceneGameCtrol::TryGetInstance()) run->Cleanup();
}

bool CheckNetwork() {
    Trel_GM* gm = Trel_GM::TryGetInstance();
    return gm ? gm->CheckNetwork() : true;
}

void StartGame(int code) {
    if (Trel_GM* gm = Trel_GM::TryGetInstance())
        gm->StartGame(code);
    else
        Debugger::LogError("no game manager: scene code " + std::to_string(code) + " is not started");
}

int CurrentLevelId() {
    Trel_GM* gm = Trel_GM::TryGetInstance();
    return gm ? gm->currentLevelID : 0;
}

}  // namespace SettlementExit
