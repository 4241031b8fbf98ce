/*
 * Passes progress events from the event bus on to a child progress bar. Awake finds the bar,
 * OnEnable subscribes the three handlers and OnDisable drops them, so progress raised while the
 * component is disabled is not shown. Each handler does nothing when the bar is absent.
 */
#include "screens/U_Splash.h"

#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "screens/U_ProgressBar.h"

#include <algorithm>

void U_Splash::Awake() {
    eng::Transform* child = transform().Find("LProgressBar");
    if (child) progressBar = child->gameObject().GetComponent<U_ProgressBar>();
    if (!progressBar) Debugger::LogError("U_Splash: child 'LProgressBar' with its U_ProgressBar missing, progress is not shown");
}

void U_Splash::OnEnable() {
    EventBus& bus = EventBus::Instance();
    bus.AddListener(Events::ProgressUpdate, this, &U_Splash::OnProgress);
    bus.AddListener(Events::ProgressLoadingTxt, this, &U_Splash::OnProgressText);
    bus.AddListener(Events::ProgressComplete, this, &U_Splash::OnProgressComplete);
}

// Removes all three listeners by their owner, so a handler added in OnEnable needs no line of its
// own here.
void U_Splash::OnDisable() { EventBus::Instance().RemoveListeners(this); }

void U_Splash::OnProgress(float value) {
    // An out-of-range value from a step is held to the bar's ends.
    if (U_ProgressBar* bar = progressBar.Get()) bar->SetValue(std::clamp(value, 0.0f, 1.0f), true);
}

void U_Splash::OnProgressText(const std::string& text) {
    if (U_ProgressBar* bar = progressBar.Get()) bar->SetText(text);
}

void U_Splash::OnProgressComplete() {
    if (U_ProgressBar* bar = progressBar.Get()) bar->SetValue(1, true);
}
