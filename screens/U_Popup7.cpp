/*
 * Runs a two-page guide over a stopped run. Open shows the first picture and text and stops the
 * run through SceneGameCtrol; the listener added in Awake sends presses to OnContinue, which turns
 * the page, then closes the popup and sets the run going again. The press count and the closed
 * flag carry the state between presses. Open resets neither, so an instance serves one showing.
 */
#include "screens/U_Popup7.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "core/UIManager.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "screens/PopupChildren.h"
#include "screens/U_Gameplay.h"

namespace {
constexpr const char* kName = "U_Popup7";
}

void U_Popup7::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = transform().Find("root")) animPanel = dynamic_cast<eng::RectTransform*>(root);
    if (!continueButton) continueButton = GetControl<eng::Button>("continueButton");
    if (eng::Button* button = continueButton.Get()) {
        // The listener keeps a Ref, not a bare pointer, so a click that arrives once the popup is
        // gone does nothing.
        eng::Ref<U_Popup7> self(this);
        button->onClick.AddListener([self] {
            if (U_Popup7* popup = self.Get()) popup->OnContinue();
        });
    } else {
        PopupChildren::LogMissing(kName, "continueButton");
    }
    description = GetControl<eng::Text>("description");
    if (!description) PopupChildren::LogMissing(kName, "description");
    if (!img1) PopupChildren::LogMissing(kName, "img1");
    if (!img2) PopupChildren::LogMissing(kName, "img2");
}

void U_Popup7::Open(const UIArgs& args) {
    if (eng::Text* t = description.Get()) t->SetText(LanguageManager::Instance().GetText("police_guide"));
    PopupChildren::SetActive(img1, true);
    PopupChildren::SetActive(img2, false);
    if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance())
        ctrl->SetRunning(false, false);
    else
        Debugger::LogWarning("U_Popup7: no run controller, nothing to pause");
    BaseUI::Open(args);
}

void U_Popup7::OnContinue() {
    // Presses after the closing one stop here, so the task broadcast and the resume happen once.
    if (closed) return;
    ++pressCount;
    AudioManager::Instance().PlayEffect("click");
    PopupChildren::SetActive(img1, false);
    PopupChildren::SetActive(img2, true);
    if (eng::Text* t = description.Get()) t->SetText(LanguageManager::Instance().GetText("police_guide_1"));
    // Press 1 makes the count 1: page two is up and the method returns. Press 2 makes it 2, sets
    // the same page again and goes on to close.
    if (pressCount < 2) return;
    closed = true;
    Close(true);
    if (RemoteConfigManager::Instance().configs.rc_policetask == 1) {
        // Without a player record the last argument of the broadcast falls back to 1.
        const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
        EventBus::Instance().Broadcast(Events::ShowPoliceTask, true, GameStateData::escapeTimesNum,
                                       player ? player->escapeTimesTask : 1);
    }
    if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance()) ctrl->SetRunning(true, false);
    ShowHudPauseButton();
}

void U_Popup7::ShowHudPauseButton() {
    if (U_Gameplay* hud = UIManager::Instance().Get<U_Gameplay>())
        hud->ShowPauseButton();
    else
        Debugger::LogWarning("U_Popup7: no HUD open, its pause button stays as it is");
}
