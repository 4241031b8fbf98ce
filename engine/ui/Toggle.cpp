/*
 * Clicks and both setters end in Set, which stores the value, has an active group turn its other
 * toggles off, fades the graphic and then tells listeners. Enabling puts the toggle on its group's
 * list and disabling takes it off again.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    ToggleGroup* g = groupRef.Get();
    // The group keeps one on unless it allows none.
    if (!value && g && g->isActiveAndEnabled() && !g->allowSwitchOff && g->IsOnlyOne(*this)) return;
    // Stored before the group is told: the other toggles' listeners run inside NotifyToggleOn and
    // already find this one on.
    on = value;
    if (g && g->isActiveAndEnabled() && on) g->NotifyToggleOn(*this, notify);
    ShowGraphic(false);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = groupRef.Get()) old->Unregister(*this);
    groupRef = g;
    // A disabled toggle only keeps the reference; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->Register(*this);
        if (on) g->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!on);
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(on ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::Awake() { Selectable::Awake(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = groupRef.Get()) g->Register(*this);
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = groupRef.Get()) g->Unregister(*this);
    Selectable::OnDisable();
}

}  // namespace eng
