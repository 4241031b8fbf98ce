/*
 * Holds the run paused while a one-page guide is open: Open pauses it through SceneGameCtrol, and
 * the press wired up in Awake closes the popup and lifts the pause.
 */
#include "screens/U_Popup7_1.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "screens/PopupChildren.h"

void U_Popup7_1::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = transform().Find("root")) animPanel = dynamic_cast<eng::RectTransform*>(root);
    if (!continueButton) continueButton = GetControl<eng::Button>("continueButton");
    if (eng::Button* button = continueButton.Get()) {
        eng::Ref<U_Popup7_1> self(this);
        button->onClick.AddListener([self] {
            if (U_Popup7_1* popup = self.Get()) popup->OnContinue();
        });
    } else {
        PopupChildren::LogMissing("U_Popup7_1", "continueButton");
    }
}

void U_Popup7_1::Open(const UIArgs& args) {
    // Cleared at each opening, so an instance that is opened again accepts a press again.
    closed = false;
    if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance())
        ctrl->SetPaused(false, false);
    else
        Debugger::LogWarning("U_Popup7_1: no run controller, nothing to pause");
    BaseUI::Open(args);
}

void U_Popup7_1::OnContinue() {
    // Only the first press counts; a second one would close and resume again.
    if (closed) return;
    closed = true;
    AudioManager::Instance().PlayEffect("click");
    Close(true);
    if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance()) ctrl->SetPaused(true, false);
}
