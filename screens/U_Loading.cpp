/*
 * Drives a simulated loading bar from two bus events: the start event launches a routine that
 * raises the shown value in steps of 0.02 seconds, and the completion event lifts its ceiling so
 * it can fill. Once the bar is full, the routine applies a new player's control mode, announces
 * that the run is ready and hides the screen. Completion has to arrive after the routine has
 * begun, because its beginning clears the flag.
 */
#include "screens/U_Loading.h"

#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "data/ControlSettings.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "screens/U_ProgressBar.h"

#include <algorithm>

void U_Loading::Awake() {
    BaseUI::Awake();
    animPanel = dynamic_cast<eng::RectTransform*>(&transform());
    eng::Transform* child = transform().Find("LProgressBar");
    if (child) bar = child->gameObject().GetComponent<U_ProgressBar>();
    if (!bar) Debugger::LogError("U_Loading: child 'LProgressBar' with its U_ProgressBar missing, progress is not shown");
}

void U_Loading::OnEnable() {
    BaseUI::OnEnable();
    EventBus& bus = EventBus::Instance();
    bus.AddListener(Events::ProgressComplete, this, &U_Loading::OnProgressComplete);
    bus.AddListener(Events::LoadingConnectingStartServer, this, &U_Loading::OnConnectingStartServer);
}

void U_Loading::OnDisable() { EventBus::Instance().RemoveListeners(this); }

void U_Loading::Open(const UIArgs& args) {
    BaseUI::Open(args);
    if (U_ProgressBar* b = bar.Get()) b->ResetValue();
}

void U_Loading::OnProgressComplete() {
    complete = true;
    maximum = 1;
}

void U_Loading::OnConnectingStartServer() {
    // A second start begins afresh rather than running two bars at once.
    progressRoutine.Stop();
    progressRoutine = StartRoutine(ProgressRoutine());
}

void U_Loading::ShowValue() {
    if (U_ProgressBar* b = bar.Get()) b->SetValue(value, false);
}

eng::Routine U_Loading::ProgressRoutine() {
    complete = false;
    maximum = kCreepMaximum;
    value = 0;
    if (U_ProgressBar* b = bar.Get()) b->SetText(LanguageManager::Instance().GetText("txt5"));
    while (true) {
        const bool remoteLoading = RemoteConfigManager::yk_loading;
        float increment = 0;
        // Remote loading outranks completion, so a finished scene still waits here. At 0.001 a
        // step the bar needs about 900 steps, or 18 seconds, to reach 0.9; the ordinary creep of
        // 0.005 needs about 180, or 3.6 seconds.
        if (remoteLoading) {
            increment = kRemoteStep;
        } else if (!complete) {
            increment = kCreepStep;
        } else if (value < maximum) {
            if (U_ProgressBar* b = bar.Get()) b->SetText(LanguageManager::Instance().GetText("txt4"));
            increment = kFillStep;
        } else {
            // Completion has raised the maximum to 1 by now. From 0.9 the fill takes two steps,
            // 0.96 and then 1.02 cut to 1, and the following pass ends here.
            Finish();
            co_return;
        }
        value = std::min(value + increment, maximum);
        ShowValue();
        co_await eng::WaitSeconds(kStepTime);
    }
}

void U_Loading::Finish() {
    D_Common* common = PlayerDataStore::Instance().DCommon.get();
    const int controlMode = RemoteConfigManager::Instance().configs.rc_controlmode;
    if (!common) {
        Debugger::LogWarning("U_Loading: COMMON not loaded, the first control mode is left to the HUD");
    } else if (!common->firstControlSet && (controlMode == 0 || controlMode == 1)) {
        ControlSettings::SetSteeringType(controlMode == 0 ? SteeringType::Buttons : SteeringType::Tilt);
        EventBus::Instance().Broadcast(Events::OnGameCtrl);
        common->firstControlSet = true;
    }
    EventBus::Instance().Broadcast(Events::OnGameReadyCompleted);
    Close(false);
}
