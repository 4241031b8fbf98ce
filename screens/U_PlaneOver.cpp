/*
 * Ends a run through one gate, FinishRun, reached from the timer in Update or from the button.
 * Open marks the state finished and pauses the controller, then arms the timer; FinishRun resets
 * the mission in Career and Endless modes, broadcasts HandleGameOver and closes.
 */
#include "screens/U_PlaneOver.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "screens/PopupChildren.h"

namespace {
constexpr const char* kName = "U_PlaneOver";
}

void U_PlaneOver::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = PopupChildren::Find(transform(), kName, "root"))
        animPanel = dynamic_cast<eng::RectTransform*>(root);
}

void U_PlaneOver::Open(const UIArgs& args) {
    BaseUI::Open(args);
    GameStateData::gameState = GameState::Finished;
    if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance()) ctrl->isPause = true;
    // Real time, counted here: it dies with the popup, and a stopped clock does not hold it.
    if (!finished) finishTimer = kFinishDelay;
}

void U_PlaneOver::Update() {
    // Below 0 means idle; the timer does not rest at 0, since the test further down finishes the
    // run and FinishRun puts -1 back.
    if (finishTimer < 0) return;
    finishTimer -= eng::Time::UnscaledDeltaTime();
    if (finishTimer <= 0) FinishRun();
}

void U_PlaneOver::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    if (name == "nextBtn") FinishRun();
}

void U_PlaneOver::FinishRun() {
    // Disarmed before the finished check, so even a repeated call stops the countdown; the flag
    // then keeps the mission reset and the broadcast from happening twice.
    finishTimer = -1;
    if (finished) return;
    finished = true;
    GameStateData::planeDeath = true;
    const GameMode mode = GameStateData::gameMode;
    if (mode == GameMode::Career || mode == GameMode::Endless) {
        if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance())
            ctrl->ResetMission();
        else
            Debugger::LogWarning("U_PlaneOver: no run controller, the mission is not reset");
    }
    EventBus::Instance().Broadcast(Events::HandleGameOver);
    Close(true);
}
