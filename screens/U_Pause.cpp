/*
 * Turns the pause screen's button names into run control. The switches helper sees each name
 * first, and what it does not handle goes on to resume, restart or home. Resume calls the run
 * controller, fires the stored resumeAction if there is one and closes. Restart and home set the
 * time scale back to 1, clean the run up and open U_Loading with a callback that calls StartGame
 * and then closes this screen.
 */
#include "screens/U_Pause.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/PlayerDataStore.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "platform/LevelEventReporter.h"
#include "platform/M_Sdk.h"
#include "platform/VorlixSdk.h"
#include "screens/DelayedInterstitial.h"
#include "screens/U_Loading.h"

void U_Pause::CollectControls() {
    BaseUI::CollectControls();
    switches.Collect(transform(), "U_Pause");
    switches.leftRedDot = leftRedDot;
    switches.rightRedDot = rightRedDot;
    switches.leftPos = leftPos;
}

void U_Pause::Open(const UIArgs& args) {
    BaseUI::Open(args);
    // any_cast matches the exact type, so the argument must be stored as std::function<void()>; a
    // bare lambda gives null and is ignored without a message.
    if (!args.empty())
        if (const auto* action = std::any_cast<std::function<void()>>(&args.front())) resumeAction = *action;
    RefreshView();
    LevelEventReporter::Report("ue_pause");
    if (eng::GameObject* panel = debugObj.Get()) panel->SetActive(Vorlix::VorlixSdk::LOG_MODE);
}

void U_Pause::RefreshView() { switches.Refresh(); }

void U_Pause::ShowInterstitialDelayed() {
    // The callback holds a Ref and looks the screen up again, since the screen may be gone when
    // the advert closes; in that case the run is not touched either.
    eng::Ref<U_Pause> self(this);
    DelayedInterstitial::Start(*this, inter_DisableClick.Get(), [self] {
        U_Pause* pause = self.Get();
        if (!pause) return;
        if (SceneGameCtrol* run = SceneGameCtrol::TryGetInstance()) run->SetPaused(true, true);
        pause->Close(true);
    });
}

void U_Pause::OnButtonClick(const std::string& name) {
    auto& audio = AudioManager::Instance();
    audio.PlayEffect("click");
    auto& ui = UIManager::Instance();
    if (switches.Handle(name)) {
        // handled above
    } else if (name == "resumeBtn") {
        if (SceneGameCtrol* run = SceneGameCtrol::TryGetInstance()) run->SetPaused(true, false);
        if (resumeAction) {
            // Moved out and emptied before the call, so a second resume finds nothing to run even
            // if the action leads back here; a moved-from std::function has no defined content,
            // hence the explicit nullptr.
            auto action = std::move(resumeAction);
            resumeAction = nullptr;
            action();
            if (D_Common* common = PlayerDataStore::Instance().DCommon.get()) common->controlRedDot = true;
            EventBus::Instance().Broadcast(Events::OnGameCtrl);
        }
        Close(true);
    } else if (name == "resetBtn") {
        GameStateData::ingameState = "way_pause";
        eng::Time::SetTimeScale(1.f);
        if (SceneGameCtrol* run = SceneGameCtrol::TryGetInstance()) run->Cleanup();
        eng::Ref<U_Pause> self(this);
        ui.Open<U_Loading>(
            [self](U_Loading*) {
                EventBus::Instance().Broadcast(Events::ResetGame);
                if (Trel_GM* gm = Trel_GM::TryGetInstance()) gm->StartGame(3);
                if (U_Pause* pause = self.Get()) pause->Close(true);
            },
            UILayer::Bot);
    } else if (name == "homeBtn") {
        eng::Time::SetTimeScale(1.f);
        if (SceneGameCtrol* run = SceneGameCtrol::TryGetInstance()) run->Cleanup();
        eng::Ref<U_Pause> self(this);
        ui.Open<U_Loading>(
            [self](U_Loading*) {
                if (Trel_GM* gm = Trel_GM::TryGetInstance()) gm->StartGame(2);
                if (U_Pause* pause = self.Get()) pause->Close(true);
            },
            UILayer::Bot);
    }
    RefreshView();
    audio.PlayEffect("click");
}
