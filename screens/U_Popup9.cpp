/*
 * Lets the player pick a steering type while the clock is stopped. Open sets time scale 0 and
 * preselects the buttons. Both choice methods set the type, redraw and broadcast at once, so
 * Continue only reports the choice, closes the popup and restarts the clock. tiltChosen is the
 * state that Refresh and Continue read.
 */
#include "screens/U_Popup9.h"

#include "core/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "data/ControlSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/LevelEventReporter.h"
#include "screens/RewardGrants.h"

void U_Popup9::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = RewardGrants::FindChild(transform(), "root", UIAddress)) animPanel = dynamic_cast<eng::RectTransform*>(root);
    // The table lives only for this call, so the listeners below copy the member pointer out of it
    // instead of referring to an entry.
    struct Binding {
        eng::Ref<eng::Button>& button;
        const char* field;
        void (U_Popup9::*action)();
    } bindings[] = {{leftButton, "leftButton", &U_Popup9::ChooseButtons},
                    {rightButton, "rightButton", &U_Popup9::ChooseTilt},
                    {continueButton, "continueButton", &U_Popup9::Continue}};
    eng::Ref<U_Popup9> self(this);
    for (const Binding& b : bindings) {
        eng::Button* button = b.button.Get();
        if (!button) {
            Debugger::LogError(std::string("U_Popup9: ") + b.field + " is not set, that choice is skipped");
            continue;
        }
        button->onClick.AddListener([self, action = b.action] {
            if (U_Popup9* popup = self.Get()) (popup->*action)();
        });
    }
}

void U_Popup9::Open(const UIArgs& args) {
    BaseUI::Open(args);
    if (!args.empty()) {
        // The cast matches the exact stored type: a bare lambda in args[0] is not a
        // std::function<void()> and ends in the warning.
        if (const auto* action = std::any_cast<std::function<void()>>(&args[0]))
            onClosed = *action;
        else
            Debugger::LogWarning("U_Popup9: args[0] is not an action, nothing runs after the choice");
    }
    eng::Time::SetTimeScale(0);
    LevelEventReporter::Report("control_choose");
    // The preselection is a full choice, with click sound, steering type and broadcast, so
    // pressing continue straight away leaves the buttons in force.
    ChooseButtons();
}

void U_Popup9::ChooseButtons() {
    AudioManager::Instance().PlayEffect("click");
    tiltChosen = false;
    Refresh();
    ControlSettings::SetSteeringType(SteeringType::Buttons);
    EventBus::Instance().Broadcast(Events::OnGameCtrl);
}

void U_Popup9::ChooseTilt() {
    AudioManager::Instance().PlayEffect("click");
    tiltChosen = true;
    Refresh();
    ControlSettings::SetSteeringType(SteeringType::Tilt);
    EventBus::Instance().Broadcast(Events::OnGameCtrl);
}

void U_Popup9::Refresh() {
    // Parsed on the first call and kept for later ones.
    static const eng::Color selected = CommonUtils::ParseHexColor(kSelectedColor);
    RewardGrants::SetActive(leftButtonSelectFlag.Get(), !tiltChosen);
    RewardGrants::SetActive(rightButtonSelectFlag.Get(), tiltChosen);
    if (eng::Text* t = leftButtonText.Get()) t->SetColor(tiltChosen ? eng::Color::Black() : selected);
    if (eng::Text* t = rightButtonText.Get()) t->SetColor(tiltChosen ? selected : eng::Color::Black());
    if (eng::Text* t = desText.Get()) t->SetText(LanguageManager::Instance().GetText(tiltChosen ? "control_gravity" : "control_normal"));
}

void U_Popup9::Continue() {
    AudioManager::Instance().PlayEffect("click");
    LevelEventReporter::Report(tiltChosen ? "control_gravity" : "control_normal");
    Close(true);
    // onClosed runs inside Close, so the clock is restarted only after that action has returned.
    eng::Time::SetTimeScale(1);
}

void U_Popup9::Close(bool destroy) {
    BaseUI::Close(destroy);
    // The member is emptied before the call, so a second Close, even one made by the action
    // itself, does not run it again.
    if (std::function<void()> action = std::exchange(onClosed, {})) action();
}
